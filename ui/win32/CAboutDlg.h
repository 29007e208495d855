// The About box, opened from the system menu.
#pragma once

#include <windows.h>

namespace zel::win32 {

class CAboutDlg {
public:
    // Returns when the user has closed it.
    void DoModal(HWND owner);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;
};

} // namespace zel::win32
