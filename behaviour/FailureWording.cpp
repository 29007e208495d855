/*
 * Builds the window's wordings for the results of sends and for lists that could not be read. The
 * explanations come from the functions shared with zelctl; only a failed send gets a second
 * sentence here, picked by the hint that comes with its explanation.
 */
#include "behaviour/FailureWording.h"

#include "output/FailureText.h"

namespace zel {

namespace {

constexpr char kHintContext[] = "SendOutcomeText";

Wording HintWording(FailureHint hint)
{
    switch (hint) {
    case FailureHint::None:
        break;
    case FailureHint::ListPorts:
        return Text{kHintContext,
                    QT_TRANSLATE_NOOP("SendOutcomeText", "Choose one of the ports that \"Setting...\" lists.")};
    case FailureHint::ListPrinters:
        return Text{kHintContext,
                    QT_TRANSLATE_NOOP("SendOutcomeText", "Choose one of the printers that \"Setting...\" lists.")};
    case FailureHint::SendToPort:
        return Text{kHintContext,
                    QT_TRANSLATE_NOOP("SendOutcomeText",
                                      "In \"Setting...\", choose \"Output directly to port :\" and the printer's port.")};
    }
    // FailureHint::None ends here, and SendFailureWording still passes this empty wording to
    // Joined as its second part.
    return {};
}

} // namespace

Wording SendFailureWording(const SendResult& result)
{
    // Not const, so that the text can be moved out; the hint is a member of its own and stays
    // readable after that.
    FailureExplanation explanation = ExplainFailure(result);
    return Wording::Joined({std::move(explanation.text), HintWording(explanation.hint)}, " ");
}

Wording PausedQueueWording(const SendResult& result)
{
    return PausedQueueNotice(result);
}

Wording WaitingJobWording(const SendResult& result)
{
    return ExplainWaiting(result);
}

Wording ListFailureWording(const DestinationList& list)
{
    return ExplainListFailure(list).text;
}

} // namespace zel
