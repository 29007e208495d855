#include "ui/win32/UserMessage.h"

namespace zel::win32 {

namespace {

constexpr wchar_t kCaption[] = L"ZelIpSetting";

} // namespace

void UserMessage::Show(HWND owner, const std::wstring& text, Kind kind, const std::wstring& detail)
{
    const std::wstring shown = detail.empty() ? text : text + L"\n\n" + detail;
    const UINT icon = kind == Kind::Warning ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
    MessageBoxW(owner, shown.c_str(), kCaption, MB_OK | icon);
}

} // namespace zel::win32
