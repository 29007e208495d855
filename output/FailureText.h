// The sentences that tell the user why a send failed and what to do, for
// every front end, as wordings: zelctl composes them untranslated, the
// windows in the user's language (the context translators know them by is
// "FailureText"). A front end adds its own hint on how its user goes on
// (FailureHint).
#pragma once

#include "output/DestinationLists.h"
#include "output/SendResult.h"

#include "wording/Wording.h"

#include <string>
#include <vector>

namespace zel {

// One of these sentences: text in the context "FailureText", values[0]
// filling %1, values[1] %2, ...
Wording Sentence(const char* text, std::vector<Wording> values = {});

// Where a front end says, in its own terms, how its user goes on.
enum class FailureHint {
    None,
    ListPorts,    // the port named is no port: choose one that is listed
    ListPrinters, // the printer named is no queue: choose one that is listed
    SendToPort,   // the queue cannot pass the frame unchanged: use the port
};

struct FailureExplanation {
    Wording text; // what went wrong and what to do, in sentences
    FailureHint hint = FailureHint::None;
};

// Why the failed send of result failed.
FailureExplanation ExplainFailure(const SendResult& result);

// Why list could not be read.
FailureExplanation ExplainListFailure(const DestinationList& list);

// What to say after a send to a paused queue, or to a class whose printers
// are all paused or refuse jobs, which holds the job.
Wording PausedQueueNotice(const SendResult& result);

// What to say of the job that the print server of result holds and the
// printer has not got: held until released, waiting on a stopped printer,
// or still queued or printing when the send stopped following it; with
// its number and how to see, release or cancel it.
Wording ExplainWaiting(const SendResult& result);

} // namespace zel
