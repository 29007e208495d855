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
    bool QueuePaused() const override { return queuePaused; }
    SendFailure Write(std::span<const std::uint8_t> frame) override;
    SendFailure Close() override;

private:
    SendFailure StartJob();
    void CancelJob();
    SendFailure Failed(SendStep step) const;

    const SpoolerPlatform& platform;
    SpoolerConnection connection;
    std::string queue;
    int jobId = 0;
    bool queuePaused = false;
};

} // namespace zel
