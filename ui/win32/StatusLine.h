// The line under the pages that says what just happened (the page that
// Ctrl+Tab selected, that a send went out): shown with nothing to dismiss
// and spoken without the focus moving. Where the system offers it, it is
// a polite UI Automation live region (LiveSetting), which NVDA and
// Narrator speak; for a screen reader that reads MSAA alone it raises an
// alert too.
#pragma once

#include <windows.h>

#include <string>

namespace zel::win32 {

class StatusLine {
public:
    // Between the tab control and the row of push buttons of window.
    void Create(HWND window);
    // There again, in the window's font, once the window is scaled to
    // another DPI.
    void Place();
    // Shows text and has it spoken, the same text again too; an empty
    // text hides the line.
    void Say(const std::wstring& text);

    HWND hwnd = nullptr;
};

} // namespace zel::win32
