// The dialog procedure of a window class of this folder: the object comes
// with WM_INITDIALOG (the dialog's creation parameter) and gets every
// message after it through its OnMessage. Its controls are grown to their
// texts first, and again when the window moves to a monitor of another DPI;
// its buttons are named for screen readers.
#pragma once

#include "ui/win32/AccessibleName.h"
#include "ui/win32/GrowToTexts.h"

#include <windows.h>

namespace zel::win32 {

// Posted once the system has scaled a dialog to a new DPI (per monitor,
// as the manifest asks): its controls, template font and size follow by
// themselves, the widths grown to texts and what a window laid out itself
// do not. A window's OnMessage sees it after its controls were grown.
inline constexpr UINT kDpiScaled = WM_APP + 1;

template <class Window>
INT_PTR CALLBACK DialogProcOf(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<Window*>(lParam)->hwnd = dialog;
        GrowToTexts(dialog);
        NameButtonsWithoutMnemonics(dialog);
    }
    // Left to the dialog manager, which scales the dialog; the fitting
    // comes after it.
    if (message == WM_DPICHANGED || message == WM_DPICHANGED_AFTERPARENT)
        PostMessageW(dialog, kDpiScaled, 0, 0);
    if (message == kDpiScaled)
        GrowToTexts(dialog);
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return window ? window->OnMessage(message, wParam, lParam) : FALSE;
}

} // namespace zel::win32
