// Every message to the user: a modal box with one OK button (or, for a
// question, Yes and No), owned by the window that asks, with the program's
// name as its caption.
#pragma once

#include "behaviour/Message.h"

#include <windows.h>

namespace zel::win32 {

class UserMessage {
public:
    // Returns when the user has closed the box. The detail stands under the
    // text, in the same box, so that a screen reader reads both.
    static void Show(HWND owner, const Message& message);
    // The message as a question with Yes and No instead of OK, No the
    // default. True for Yes.
    static bool Ask(HWND owner, const Message& message);
};

} // namespace zel::win32
