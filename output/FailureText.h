// The sentences that tell the user why a send failed and what to do, for
// every front end. Each is a template with numbered places (%1, %2) and the
// values for them: zelctl fills them as they are, the window translates
// the template first (its context for translators is "FailureText").
// A front end adds its own hint on how its user goes on (FailureHint).
#pragma once

#include "output/DestinationLists.h"
#include "output/SendResult.h"

#include <functional>
#include <string>
#include <vector>

namespace zel {

struct TextTemplate {
    const char* text;
    std::vector<std::string> values; // values[0] fills %1, values[1] %2, ...
};

// The template's text with each %N replaced by its value, in one pass: a
// value that holds "%1" stays as it is. A place without a value is kept.
std::string FillTemplate(const TextTemplate& text);

using TemplateFiller = std::function<std::string(const TextTemplate&)>;

// Where a front end says, in its own terms, how its user goes on.
enum class FailureHint {
    None,
    ListPorts,    // the port named is no port: choose one that is listed
    ListPrinters, // the printer named is no queue: choose one that is listed
    SendToPort,   // the queue cannot pass the frame unchanged: use the port
};

struct FailureExplanation {
    std::string text; // what went wrong and what to do, in sentences
    FailureHint hint = FailureHint::None;
};

// Why the failed send of result failed, every template filled by fill.
FailureExplanation ExplainFailure(const SendResult& result, const TemplateFiller& fill = FillTemplate);

// Why list could not be read, every template filled by fill.
FailureExplanation ExplainListFailure(const DestinationList& list, const TemplateFiller& fill = FillTemplate);

// What to say after a send to a paused queue, or to a class whose printers
// are all paused or refuse jobs, which holds the job.
TextTemplate PausedQueueNotice(const SendResult& result);

// What to say of the job that the print server of result holds and the
// printer has not got: held until released, waiting on a stopped printer,
// or still queued or printing when the send stopped following it; with
// its number and how to see, release or cancel it. Every template filled
// by fill.
std::string ExplainWaiting(const SendResult& result, const TemplateFiller& fill = FillTemplate);


} // namespace zel
