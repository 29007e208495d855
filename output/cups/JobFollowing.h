// Following a job the print server has taken until the printer took it:
// the server confirms a document long before its printer gets it, and a
// queue's device may be absent, failing or held.
#pragma once

#include "output/SendResult.h"
#include "output/cups/SpoolerConnection.h"

#include <string>

namespace zel {

struct JobFate {
    SendFailure failure{}; // the job ended, or stopped, before the printer took it
    JobWait waiting{};     // the server still holds it
};

// Asks after the job on connection until it ends, is held, waits on a
// stopped printer, or kJobFollowTimeout has passed. A completed job has
// neither a failure nor a wait.
JobFate FollowJob(SpoolerConnection& connection, const std::string& queue, int jobId);

} // namespace zel
