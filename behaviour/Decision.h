// What a command of the window decided, for its host to carry out in this
// order: show each message (modal, one after another), then ask the
// question if there is one, then put the focus on a control, then send the
// frame.
#pragma once

#include "behaviour/DecisionHost.h"
#include "behaviour/Message.h"

#include "protocol/CommandFrames.h"

#include <optional>
#include <vector>

namespace zel {

// Asked before the frame goes out, with Yes and No, No the default. Yes
// goes on as decided; No ends the command there: nothing is sent, and the
// focus goes to the control the question names first.
struct Question {
    Message message;
    int focusOnNo = 0; // control id
};

struct Decision {
    std::vector<Message> messages;
    std::optional<int> focus;          // control id
    std::optional<CommandFrame> frame; // nothing is sent without one
    std::optional<Question> question;  // asked after the messages
};

// Shows each message, then asks the question, then moves the focus; true
// when the command goes on to send its frame, if it has one (false after
// No, the focus then on the question's control).
bool CarryOut(const Decision& decision, DecisionHost& host);

} // namespace zel
