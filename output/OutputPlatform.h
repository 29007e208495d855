// The few platform calls whose failures cannot be produced for real in a
// test: reading and applying a terminal's line settings, starting a
// document of a print job, and looking for the braille display driver.
// CPrintOut makes them through this class; the base class makes the real
// calls, tests derive and override one of them.
#pragma once

#include <cups/cups.h>
#include <termios.h>

namespace zel {

class OutputPlatform {
public:
    virtual ~OutputPlatform() = default;

    // tcgetattr: 0, or -1 with errno set.
    virtual int GetLineSettings(int fd, termios& settings) const;

    // tcsetattr(TCSANOW): 0 when at least one change was applied, or -1
    // with errno set.
    virtual int SetLineSettings(int fd, const termios& settings) const;

    // cupsStartDocument of a raw document titled "Firmware Data", the
    // last document of the job: HTTP_STATUS_CONTINUE when the job now
    // takes the document's bytes.
    virtual http_status_t StartDocument(http_t* http, const char* queue, int jobId) const;

    // Whether brltty runs: it claims USB serial adapters whose ids it
    // shares with braille displays, and then the port is busy or gone.
    virtual bool BrailleDriverRunning() const;

    // The real platform, for everyone but tests.
    static const OutputPlatform& Real();
};

} // namespace zel
