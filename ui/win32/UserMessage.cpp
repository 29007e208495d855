#include "ui/win32/UserMessage.h"

#include "ui/win32/TranslatedText.h"

namespace zel::win32 {

namespace {

constexpr wchar_t kCaption[] = L"ZelIpSetting";

} // namespace

void UserMessage::Show(HWND owner, const Message& message)
{
    const std::wstring text = Translated(message.text);
    const std::wstring detail = Translated(message.detail);
    const std::wstring shown = detail.empty() ? text : text + L"\n\n" + detail;
    const UINT icon = message.kind == Message::Kind::Warning ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
    MessageBoxW(owner, shown.c_str(), kCaption, MB_OK | icon);
}

} // namespace zel::win32
