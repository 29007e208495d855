// The one spooler call whose failure cannot be produced for real in a
// test: starting the document of a job. SpoolerWriter makes it through this
// class; the base class makes the real call, tests derive and override it.
#pragma once

#include <cups/cups.h>

namespace zel {

// The title of every job we create.
inline constexpr char kDocumentName[] = "Firmware Data";

class SpoolerPlatform {
public:
    virtual ~SpoolerPlatform() = default;

    // cupsStartDocument of a raw document titled kDocumentName, the last
    // document of the job: HTTP_STATUS_CONTINUE when the job now takes the
    // document's bytes.
    virtual http_status_t StartDocument(http_t* http, const char* queue, int jobId) const;

    // The real platform, for everyone but tests.
    static const SpoolerPlatform& Real();
};

} // namespace zel
