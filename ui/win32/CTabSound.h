// The Sound page: a child dialog over the main window's tab control.
#pragma once

#include "behaviour/SoundBehaviour.h"

#include <windows.h>

namespace zel::win32 {

class CTabSound {
public:
    void Create(HWND mainWindow);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A key on its way to a control of the page; true: it goes no further.
    bool PreTranslateMessage(const MSG& message) const;

    HWND hwnd = nullptr;
    SoundBehaviour behaviour;
};

} // namespace zel::win32
