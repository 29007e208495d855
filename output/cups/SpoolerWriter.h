// Sends a frame through CUPS: a raw job titled "Firmware Data" whose one
// document is the frame, on a connection of our own with bounded waits.
#pragma once

#include "output/JobWriter.h"
#include "output/cups/SpoolerConnection.h"

namespace zel {

class SpoolerPlatform;

class SpoolerWriter : public JobWriter {
public:
    explicit SpoolerWriter(const SpoolerPlatform& platform);

    SendFailure Open(const std::string& queue) override;
    bool QueuePaused() const override { return queuePaused || !unavailableMembers.empty(); }
    std::vector<std::string> UnavailableMembers() const override { return unavailableMembers; }
    SendFailure Write(std::span<const std::uint8_t> frame) override;
    SendFailure Close() override;
    JobWait Waiting() const override { return waiting; }

private:
    // The confirmed job, until the printer took it.
    SendFailure Follow();
    SendFailure StartJob();
    // Cancels the job on a connection of its own (the job's own may be the
    // one that failed, its deadline passed), again while the server cannot
    // be reached, and notes in failure which job it was and whether it is
    // cancelled.
    void CancelJob(SendFailure& failure);
    void CancelLateJob(time_t asked);
    SendFailure Failed(SendStep step) const;
    SendFailure Failed(SendStep step, SendCause cause) const;

    const SpoolerPlatform& platform;
    SpoolerConnection connection;
    std::string queue;
    int jobId = 0;
    bool queuePaused = false;
    std::vector<std::string> unavailableMembers;
    JobWait waiting;
};

} // namespace zel
