#include "ui/win32/UserMessage.h"

#include "ui/win32/TranslatedText.h"

namespace zel::win32 {

namespace {

constexpr wchar_t kCaption[] = L"ZelIpSetting";

// The box, modal, with buttons; the button chosen.
int Run(HWND owner, const Message& message, UINT buttons)
{
    const std::wstring text = Translated(message.text);
    const std::wstring detail = Translated(message.detail);
    const std::wstring shown = detail.empty() ? text : text + L"\n\n" + detail;
    const UINT icon = message.kind == Message::Kind::Warning ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
    return MessageBoxW(owner, shown.c_str(), kCaption, buttons | icon);
}

} // namespace

void UserMessage::Show(HWND owner, const Message& message)
{
    Run(owner, message, MB_OK);
}

// No the default, so that Enter alone sends nothing.
bool UserMessage::Ask(HWND owner, const Message& message)
{
    return Run(owner, message, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

} // namespace zel::win32
