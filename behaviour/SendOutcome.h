// What the window says when a send is over: "failled" with why and what to
// do under it, in a box; that a paused queue or the print server holds the
// job, which the printer has not got, in a box; or a short confirmation
// that the frame went out, which the window shows without a box to dismiss
// and has spoken.
#pragma once

#include "behaviour/Message.h"

#include "output/SendResult.h"

namespace zel {

struct SendOutcome {
    enum class Show { Box, Confirmation };

    Show show = Show::Box;
    Message message; // a Confirmation is message.text alone

    // The outcome of the send that result reports.
    static SendOutcome Of(const SendResult& result);
};

} // namespace zel
