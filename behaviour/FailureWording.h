// The sentences shared with zelctl (output/FailureText) as the window's
// wordings: why a send failed with the window's hint on how to go on, what
// a paused queue or the print server does with the job, why a list could
// not be read.
#pragma once

#include "wording/Wording.h"

#include "output/DestinationLists.h"
#include "output/SendResult.h"

namespace zel {

// Why the failed send of result failed, and what to do.
Wording SendFailureWording(const SendResult& result);

// That the paused queue (or class) of result holds the job until resumed.
Wording PausedQueueWording(const SendResult& result);

// That the print server of result holds the job, which the printer has
// not got, and how to go on with it.
Wording WaitingJobWording(const SendResult& result);

// Why list could not be read, in zelctl list's words.
Wording ListFailureWording(const DestinationList& list);

} // namespace zel
