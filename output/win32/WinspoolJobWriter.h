// One raw print job through the Windows print spooler: a document named
// "Firmware Data" of data type "RAW", so that a driver whose own type is
// not RAW cannot alter the frame. The job is followed (GetJobW) until the
// spooler has given it to the printer.
#pragma once

#include "output/JobWriter.h"
#include "output/win32/Winspool.h"

#include <string>
#include <windows.h>

namespace zel {

class WinspoolJobWriter : public JobWriter {
public:
    explicit WinspoolJobWriter(const Winspool& calls) : calls(calls) {}
    WinspoolJobWriter(const WinspoolJobWriter&) = delete;
    WinspoolJobWriter& operator=(const WinspoolJobWriter&) = delete;
    ~WinspoolJobWriter() override;

    SendFailure Open(const std::string& queue) override;
    bool QueuePaused() const override { return paused; }
    // Windows shows a printer pool as one printer: no members to name.
    std::vector<std::string> UnavailableMembers() const override { return {}; }
    SendFailure Write(std::span<const std::uint8_t> frame) override;
    SendFailure Close() override;
    JobWait Waiting() const override { return waiting; }

private:
    struct JobState {
        bool gone = true;   // the spooler has no such job (any more)
        DWORD status = 0;   // JOB_STATUS_*
        std::string text{}; // the spooler's own words, or its status flags
    };

    bool ReadPaused() const;
    JobState ReadJob(DWORD id) const;
    // Asks after the job until the printer took it or kJobFollowTimeout
    // passed; a job deleted meanwhile is a failure.
    SendFailure Follow(DWORD id);
    // Deletes a job that failed half way and gives the printer up.
    SendFailure Abandon(SendStep step, SendCause cause, DWORD error);
    // The failure of step, with the system's words and the server's name.
    SendFailure Failed(SendStep step, SendCause cause, DWORD error) const;
    void ClosePrinterHandle();

    const Winspool& calls;
    std::string queue;
    HANDLE printer = nullptr;
    DWORD job = 0;
    bool paused = false;
    JobWait waiting;
};

} // namespace zel
