#include "output/OutputPlatform.h"

#include "output/ProcessTable.h"
#include "output/SpoolerJob.h"

namespace zel {

int OutputPlatform::GetLineSettings(int fd, termios& settings) const
{
    return tcgetattr(fd, &settings);
}

int OutputPlatform::SetLineSettings(int fd, const termios& settings) const
{
    return tcsetattr(fd, TCSANOW, &settings);
}

http_status_t OutputPlatform::StartDocument(http_t* http, const char* queue, int jobId) const
{
    return cupsStartDocument(http, queue, jobId, kDocumentName, CUPS_FORMAT_RAW, 1);
}

bool OutputPlatform::BrailleDriverRunning() const
{
    return IsProcessRunning("brltty");
}

const OutputPlatform& OutputPlatform::Real()
{
    static const OutputPlatform real;
    return real;
}

} // namespace zel
