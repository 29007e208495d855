// Gives a control the name and the description screen readers read (MSAA
// and, through its MSAA bridge, UI Automation). Wine's oleacc has no dynamic annotation
// (IAccPropServices), so the control answers WM_GETOBJECT itself with the
// system's object under this name, which works the same on Windows.
#pragma once

#include <windows.h>

#include <string>

namespace zel::win32 {

// A later call replaces the name; the name goes with the control. An empty
// one: the system's again.
void SetAccessibleName(HWND control, const std::wstring& name);
// What is read after the name; the same rules.
void SetAccessibleDescription(HWND control, const std::wstring& description);

// Names each button of dialog that has a mnemonic by its text without the
// mnemonic's marker: the system would read "DHCP使用(U)", and the
// shortcut says U again.
void NameButtonsWithoutMnemonics(HWND dialog);

} // namespace zel::win32
