// Places a dialog over the middle of its owner, as the dialog framework
// of the Windows program does.
#pragma once

#include <windows.h>

namespace zel::win32 {

void CentreOver(HWND dialog, HWND owner);

} // namespace zel::win32
