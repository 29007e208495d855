// Every message to the user: a modal box with one OK button (or, for a
// question, Yes and No) and the application's name as its title, wide
// enough to show that title in full, its texts in the user's language. A
// message may carry a detail under its text, in the same box, so that a
// screen reader reads both when the box opens.
#pragma once

#include "behaviour/Message.h"

#include <functional>

namespace zel {

class MessageBox {
public:
    // Returns when the user has closed the box.
    static void Show(const Message& message);

    // The message as a question with Yes and No instead of OK; No is the
    // default, and Escape or closing the box answer No. True for Yes.
    static bool Ask(const Message& message);

    // Tests see the messages instead of a box that would wait for a click;
    // an empty hook shows real boxes again. Returns the hook it replaces.
    using Hook = std::function<void(const Message& message)>;
    static Hook SetHook(Hook hook);

    // Tests answer questions instead of the user; while there is no answer
    // hook but a message hook, the message hook sees a question and it is
    // answered No, as Enter on the box would.
    using AnswerHook = std::function<bool(const Message& message)>;
    static AnswerHook SetAnswerHook(AnswerHook hook);

private:
    static Hook& CurrentHook();
    static AnswerHook& CurrentAnswerHook();
};

} // namespace zel
