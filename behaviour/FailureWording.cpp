#include "behaviour/FailureWording.h"

#include "output/FailureText.h"

namespace zel {

namespace {

// The context translators know the shared sentences by.
constexpr char kFailureContext[] = "FailureText";
constexpr char kHintContext[] = "SendOutcomeText";

Wording WordingOf(const TextTemplate& sentence)
{
    std::vector<Wording> values;
    for (const std::string& value : sentence.values)
        values.push_back(Wording::Verbatim(value));
    return {{kFailureContext, sentence.text}, std::move(values)};
}

// The template translated first, then filled as zelctl fills it.
TemplateFiller FillerFor(const Translate& translate)
{
    return [&translate](const TextTemplate& sentence) { return Compose(WordingOf(sentence), translate); };
}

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
    return {};
}

} // namespace

Wording SendFailureWording(const SendResult& result)
{
    return Wording::ComposedBy([result](const Translate& translate) {
        const FailureExplanation explanation = ExplainFailure(result, FillerFor(translate));
        const std::string hint = Compose(HintWording(explanation.hint), translate);
        return hint.empty() ? explanation.text : explanation.text + ' ' + hint;
    });
}

Wording PausedQueueWording(const SendResult& result)
{
    return WordingOf(PausedQueueNotice(result));
}

Wording WaitingJobWording(const SendResult& result)
{
    return Wording::ComposedBy(
        [result](const Translate& translate) { return ExplainWaiting(result, FillerFor(translate)); });
}

Wording ListFailureWording(const DestinationList& list)
{
    return Wording::ComposedBy(
        [list](const Translate& translate) { return ExplainListFailure(list, FillerFor(translate)).text; });
}

} // namespace zel
