// Every message to the user: a modal box with one OK button, owned by the
// window that asks, with the program's name as its caption.
#pragma once

#include <windows.h>

#include <string>

namespace zel::win32 {

class UserMessage {
public:
    enum class Kind { Warning, Information };

    // Returns when the user has closed the box. A detail stands under the
    // text, in the same box, so that a screen reader reads both.
    static void Show(HWND owner, const std::wstring& text, Kind kind = Kind::Warning,
                     const std::wstring& detail = {});
};

} // namespace zel::win32
