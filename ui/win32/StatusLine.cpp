#include "ui/win32/StatusLine.h"

#include <oleacc.h>

namespace zel::win32 {

namespace {

// UIAutomationClient.h's LiveSetting_Property_GUID; mingw-w64 has no
// header with it.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// Windows 8 and later; Wine's oleacc has no annotation service, and the
// line then relies on its events alone.
void MarkAsLiveRegion(HWND line)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return;
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services->SetHwndProp(line, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    services->Release();
}

} // namespace

void StatusLine::Create(HWND window)
{
    // A long destination's name ends the line in an ellipsis; the live
    // region and the accessible name carry the whole sentence.
    hwnd = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_ENDELLIPSIS, 0, 0, 0,
                           0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    MarkAsLiveRegion(hwnd);
}

void StatusLine::Place(const RECT& frame)
{
    SetWindowPos(hwnd, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(hwnd), WM_GETFONT, 0, 0));
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void StatusLine::Say(const std::wstring& text)
{
    SetWindowTextW(hwnd, text.c_str());
    ShowWindow(hwnd, text.empty() ? SW_HIDE : SW_SHOWNA);
    if (text.empty())
        return;
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, hwnd, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace zel::win32
