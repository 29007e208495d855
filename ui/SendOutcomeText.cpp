/*
 * Turns send results and list failures into sentences for the window. The explaining functions
 * receive TranslateAndFill as a callback, so they pick the sentence and this code supplies the
 * language. FailureCause then appends the window's own hint, if there is one.
 */
#include "ui/SendOutcomeText.h"

#include "output/FailureText.h"

#include <QCoreApplication>

namespace zel {

namespace {

// The template translated first, then filled as zelctl fills it.
std::string TranslateAndFill(const TextTemplate& text)
{
    // The lookup needs the template with its placeholders still in it, as a filled sentence would
    // match no translation. The byte array must outlive the call below, which gets a bare pointer
    // into it.
    const QByteArray translated = QCoreApplication::translate("FailureText", text.text).toUtf8();
    return FillTemplate({translated.constData(), text.values});
}

QString HintText(FailureHint hint)
{
    switch (hint) {
    case FailureHint::None:
        break;
    case FailureHint::ListPorts:
        return QCoreApplication::translate("SendOutcomeText", "Choose one of the ports that \"Setting...\" lists.");
    case FailureHint::ListPrinters:
        return QCoreApplication::translate("SendOutcomeText", "Choose one of the printers that \"Setting...\" lists.");
    case FailureHint::SendToPort:
        return QCoreApplication::translate(
            "SendOutcomeText", "In \"Setting...\", choose \"Output directly to port :\" and the printer's port.");
    }
    return {};
}

} // namespace

QString FailureCause(const SendResult& result)
{
    const FailureExplanation explanation = ExplainFailure(result, TranslateAndFill);
    const QString hint = HintText(explanation.hint);
    const QString cause = QString::fromStdString(explanation.text);
    // The blank is added only together with a hint, so a cause alone does not end in one.
    return hint.isEmpty() ? cause : cause + ' ' + hint;
}

QString PausedQueueText(const SendResult& result)
{
    return QString::fromStdString(TranslateAndFill(PausedQueueNotice(result)));
}

QString ListFailureText(const DestinationList& list)
{
    return QString::fromStdString(ExplainListFailure(list, TranslateAndFill).text);
}

} // namespace zel
