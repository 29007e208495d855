/*
 * Answers each question by asking the live control with a window message at the time of the call,
 * so no state of the controls is kept here. An id that none of the dialogs holds reads as an empty
 * text, unchecked and without a selection.
 */
#include "ui/win32/HwndControls.h"

namespace zel::win32 {

HwndControls::HwndControls(std::initializer_list<HWND> dialogs)
    : dialogs(dialogs)
{
}

std::u16string HwndControls::Text(int id) const
{
    const HWND control = Control(id);
    if (!control)
        return {};
    // One unit more than the length, as GetWindowTextW counts the terminating null in the size it
    // is given: "abc" needs 4. The resize then cuts the text to what was really copied.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    const int length = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool HwndControls::Checked(int id) const
{
    const HWND control = Control(id);
    return control && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool HwndControls::HasSelection(int id) const
{
    const HWND control = Control(id);
    if (!control)
        return false;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

HWND HwndControls::Control(int id) const
{
    for (HWND dialog : dialogs) {
        if (HWND control = GetDlgItem(dialog, id))
            return control;
    }
    return nullptr;
}

} // namespace zel::win32
