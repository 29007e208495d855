// What a command of the window decided, for its host to carry out in this
// order: show each message (modal, one after another), then put the focus
// on a control, then send the frame.
#pragma once

#include "behaviour/Message.h"

#include "protocol/CommandFrames.h"

#include <optional>
#include <vector>

namespace zel {

struct Decision {
    std::vector<Message> messages;
    std::optional<int> focus;          // control id
    std::optional<CommandFrame> frame; // nothing is sent without one
};

} // namespace zel
