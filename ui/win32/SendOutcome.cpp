/*
 * Shows at most one message for a send: a failure with its explanation, or else the notice of a
 * paused queue. A send that succeeded into a running queue shows nothing.
 */
#include "ui/win32/SendOutcome.h"

#include "ui/win32/Catalog.h"
#include "ui/win32/UserMessage.h"

#include "output/CPrintOut.h"
#include "output/FailureText.h"
#include "output/win32/WideText.h"

namespace zel::win32 {

namespace {

// The template translated first, then filled as zelctl fills it.
std::string TranslateAndFill(const TextTemplate& text)
{
    // Held in a local because FillTemplate is given a bare pointer into it, which must stay valid
    // until the filled text is returned.
    const std::string translated = Narrow(Catalog::ForUserLanguage().Translate("FailureText", text.text));
    return FillTemplate({translated.c_str(), text.values});
}

} // namespace

void ShowSendOutcome(HWND owner, const SendResult& result)
{
    if (CPrintOut::ResultCode(result) != CPrintOut::kOk) {
        const std::wstring failled = Catalog::ForUserLanguage().Translate("CZelIpSettingDlg", "failled");
        UserMessage::Show(owner, failled, UserMessage::Kind::Warning, Widen(ExplainFailure(result, TranslateAndFill).text));
    } else if (result.queuePaused) {
        UserMessage::Show(owner, Widen(TranslateAndFill(PausedQueueNotice(result))), UserMessage::Kind::Information);
    }
}

} // namespace zel::win32
