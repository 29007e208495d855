// Gives a control the name screen readers read (MSAA and, through its
// MSAA bridge, UI Automation). Wine's oleacc has no dynamic annotation
// (IAccPropServices), so the control answers WM_GETOBJECT itself with the
// system's object under this name, which works the same on Windows.
#pragma once

#include <windows.h>

#include <string>

namespace zel::win32 {

// A later call replaces the name; the name goes with the control.
void SetAccessibleName(HWND control, const std::wstring& name);

} // namespace zel::win32
