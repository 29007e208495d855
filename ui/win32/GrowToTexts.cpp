#include "ui/win32/GrowToTexts.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace zel::win32 {

namespace {

// The controls whose text is drawn as is: static texts (not icons) and
// check and radio boxes, whose text stands right of the box on one line.
enum class TextKind { None, Label, Box };

TextKind KindOf(HWND control)
{
    wchar_t windowClass[16] = {};
    GetClassNameW(control, windowClass, 16);
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & 0x0F;
    if (lstrcmpiW(windowClass, L"STATIC") == 0)
        return type == SS_ICON ? TextKind::None : TextKind::Label;
    if (lstrcmpiW(windowClass, L"BUTTON") == 0 && (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON))
        return TextKind::Box;
    return TextKind::None;
}

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A check or radio box's width as the button itself lays out its box, the
// gap and its text at the window's DPI: the system's menu check size and
// average character width fell short at 144 DPI, and cut off the last
// character. 0 when the button cannot say.
LONG BoxWidthWanted(HWND control)
{
    SIZE ideal{};
    if (!SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
        return 0;
    return ideal.cx;
}

// The client width a static text needs, 0 when it fits as it is.
LONG LabelWidthWanted(HWND control, const std::wstring& text)
{
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const bool wraps = (GetWindowLongPtrW(control, GWL_STYLE) & 0x0F) != SS_LEFTNOWORDWRAP;
    RECT wrapped{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), -1, &wrapped, DT_CALCRECT | (wraps ? static_cast<UINT>(DT_WORDBREAK) : 0u));
    RECT oneLine{};
    DrawTextW(dc, text.c_str(), -1, &oneLine, DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    const bool fits = wrapped.right <= client.right && wrapped.bottom <= client.bottom;
    return fits ? 0 : oneLine.right;
}

// The client width control needs for its text, 0 when the text fits as it is.
LONG WidthWanted(HWND control, TextKind kind)
{
    const std::wstring text = TextOf(control);
    if (text.empty())
        return 0;
    if (kind == TextKind::Label)
        return LabelWidthWanted(control, text);
    RECT client{};
    GetClientRect(control, &client);
    const LONG wanted = BoxWidthWanted(control);
    return wanted > client.right ? wanted : 0;
}

RECT RectIn(HWND dialog, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// How far right control may reach: to the dialog's edge, to the nearest
// control right of it on its rows, and inside a group box as far from its
// right edge as from its left.
LONG RightLimit(HWND dialog, HWND control, const RECT& rect)
{
    RECT client{};
    GetClientRect(dialog, &client);
    LONG limit = client.right;
    for (HWND other = GetWindow(dialog, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        const RECT beside = RectIn(dialog, other);
        if (other == control || beside.top >= rect.bottom || beside.bottom <= rect.top)
            continue;
        if (beside.left >= rect.right)
            limit = std::min(limit, beside.left);
        else if (beside.left < rect.left && beside.right >= rect.right)
            limit = std::min(limit, beside.right - (rect.left - beside.left));
    }
    return limit;
}

void Grow(HWND dialog, HWND control, LONG clientWidth)
{
    const RECT rect = RectIn(dialog, control);
    RECT client{};
    GetClientRect(control, &client);
    const LONG wanted = rect.left + clientWidth + (rect.right - rect.left - client.right);
    const LONG right = std::max(rect.right, std::min(wanted, RightLimit(dialog, control, rect)));
    SetWindowPos(control, nullptr, 0, 0, right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void GrowToTexts(HWND dialog)
{
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const TextKind kind = KindOf(control);
        const LONG wanted = kind == TextKind::None ? 0 : WidthWanted(control, kind);
        if (wanted > 0)
            Grow(dialog, control, wanted);
    }
}

} // namespace zel::win32
