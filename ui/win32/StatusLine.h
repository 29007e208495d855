// A line that says what just happened (the page that Ctrl+Tab selected,
// that a send went out, that a list is being read or changed): shown with
// nothing to dismiss and spoken without the focus moving. Where the system
// offers it, it is a polite UI Automation live region (LiveSetting), which
// NVDA and Narrator speak; for a screen reader that reads MSAA alone it
// raises an alert too.
#pragma once

#include <windows.h>

#include <string>

namespace zel::win32 {

class StatusLine {
public:
    // A line of window, hidden until it says something.
    void Create(HWND window);
    // At frame, in the window's client coordinates and font; again once
    // the window is scaled to another DPI.
    void Place(const RECT& frame);
    // Shows text and has it spoken, the same text again too; an empty
    // text hides the line.
    void Say(const std::wstring& text);

    HWND hwnd = nullptr;
};

} // namespace zel::win32
