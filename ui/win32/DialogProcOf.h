// The dialog procedure of a window class of this folder: the object comes
// with WM_INITDIALOG (the dialog's creation parameter) and gets every
// message after it through its OnMessage. Its controls are grown to their
// texts first, and its buttons named for screen readers.
#pragma once

#include "ui/win32/AccessibleName.h"
#include "ui/win32/GrowToTexts.h"

#include <windows.h>

namespace zel::win32 {

template <class Window>
INT_PTR CALLBACK DialogProcOf(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<Window*>(lParam)->hwnd = dialog;
        GrowToTexts(dialog);
        NameButtonsWithoutMnemonics(dialog);
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return window ? window->OnMessage(message, wParam, lParam) : FALSE;
}

} // namespace zel::win32
