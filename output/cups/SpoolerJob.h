// The IPP requests of one raw print job, each made on the caller's own
// connection so that its bounded waits apply (see SpoolerConnection).
#pragma once

#include "output/cups/SpoolerPlatform.h"

#include <cups/cups.h>

#include <string>

namespace zel {

struct QueueState {
    bool ok = false;     // false: cupsLastError()/cupsLastErrorString() say why
    bool paused = false; // the queue takes jobs but holds them until resumed
};

// Asks the server whether the queue exists and whether it is paused.
QueueState QueryQueue(http_t* http, const std::string& queue);

// Create-Job titled kDocumentName: the new job's id, or 0 with
// cupsLastError() set (no such queue, queue rejecting jobs, server gone).
int CreateJob(http_t* http, const std::string& queue);

} // namespace zel
