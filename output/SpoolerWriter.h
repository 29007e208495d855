// Sends a frame through CUPS: a raw job titled "Firmware Data" whose one
// document is the frame, on a connection of our own with bounded waits.
#pragma once

#include "output/SendResult.h"
#include "output/SpoolerConnection.h"

#include <cstdint>
#include <span>
#include <string>

namespace zel {

class OutputPlatform;

class SpoolerWriter {
public:
    explicit SpoolerWriter(const OutputPlatform& platform);

    // Connects, checks that the queue takes jobs, creates the job and starts
    // its document. On failure a created job is cancelled and nothing stays
    // open.
    SendFailure Open(const std::string& queue);

    // Whether the queue holds its jobs until it is resumed; known once Open
    // has succeeded.
    bool QueuePaused() const { return queuePaused; }

    // Sends frame as the document's content; the job is cancelled when the
    // server does not take it.
    SendFailure Write(std::span<const std::uint8_t> frame);

    // Ends the document, which hands the whole job to the server, and
    // disconnects. A job the server refuses is cancelled.
    SendFailure Close();

private:
    SendFailure StartJob();
    void CancelJob();
    SendFailure Failed(SendStep step) const;

    const OutputPlatform& platform;
    SpoolerConnection connection;
    std::string queue;
    int jobId = 0;
    bool queuePaused = false;
};

} // namespace zel
