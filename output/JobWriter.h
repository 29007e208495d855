// One raw print job as CPrintOut drives it: opened, written once, closed.
// The platform's Spooler makes it.
#pragma once

#include "output/SendResult.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zel {

class JobWriter {
public:
    virtual ~JobWriter() = default;

    // Connects, checks that the queue takes jobs, creates the job and starts
    // its document. On failure a created job is cancelled and nothing stays
    // open.
    virtual SendFailure Open(const std::string& queue) = 0;

    // Whether the queue holds its jobs until it is resumed, or until one of
    // its printers is (UnavailableMembers); known once Open has succeeded.
    virtual bool QueuePaused() const = 0;

    // For a queue that is a class whose printers are all paused or refuse
    // jobs, so that it holds them: those printers. Empty otherwise.
    virtual std::vector<std::string> UnavailableMembers() const = 0;

    // Sends frame as the document's content; the job is cancelled when the
    // server does not take it.
    virtual SendFailure Write(std::span<const std::uint8_t> frame) = 0;

    // Ends the document, which hands the whole job to the server, follows
    // the job until the printer took it or kJobFollowTimeout passed, and
    // disconnects. A job the server refuses or stops is cancelled.
    virtual SendFailure Close() = 0;

    // The job the server still held when Close stopped following it;
    // known once Close has succeeded. Nothing waits for a paused queue,
    // whose job is known to wait (QueuePaused).
    virtual JobWait Waiting() const = 0;
};

} // namespace zel
