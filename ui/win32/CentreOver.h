// Where the framework of the Windows program places its dialogs: the main
// window in the middle of the work area, a dialog over the middle of its
// owner. Either is kept wholly inside the work area of its monitor, as
// far as it fits there, so that no caption or control lies off the screen.
#pragma once

#include <windows.h>

namespace zel::win32 {

void CentreInWorkArea(HWND window);
void CentreOver(HWND dialog, HWND owner);

} // namespace zel::win32
