#include "output/OutputPlatform.h"

namespace {

constexpr char kDocumentName[] = "Firmware Data";

} // namespace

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

const OutputPlatform& OutputPlatform::Real()
{
    static const OutputPlatform real;
    return real;
}
