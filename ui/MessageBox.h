// Every message to the user: a modal box with one OK button and the
// application's name as its title, wide enough to show that title in full,
// its texts in the user's language. A message may carry a detail under its
// text, in the same box, so that a screen reader reads both when the box
// opens.
#pragma once

#include "behaviour/Message.h"

#include <functional>

namespace zel {

class MessageBox {
public:
    // Returns when the user has closed the box.
    static void Show(const Message& message);

    // Tests see the messages instead of a box that would wait for a click;
    // an empty hook shows real boxes again. Returns the hook it replaces.
    using Hook = std::function<void(const Message& message)>;
    static Hook SetHook(Hook hook);

private:
    static Hook& CurrentHook();
};

} // namespace zel
