/*
 * Starts a job's raw document through libcups and holds the one shared instance that makes the
 * real call.
 */
#include "output/cups/SpoolerPlatform.h"

namespace zel {

http_status_t SpoolerPlatform::StartDocument(http_t* http, const char* queue, int jobId) const
{
    return cupsStartDocument(http, queue, jobId, kDocumentName, CUPS_FORMAT_RAW, 1);
}

const SpoolerPlatform& SpoolerPlatform::Real()
{
    static const SpoolerPlatform real;
    return real;
}

} // namespace zel
