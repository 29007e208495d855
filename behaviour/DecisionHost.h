// What carrying out a Decision takes of a window or a page, in its own
// toolkit: boxes and the focus. Controls are named by their ids
// (res/ResourceIds.h).
#pragma once

#include "behaviour/Message.h"

namespace zel {

class DecisionHost {
public:
    virtual ~DecisionHost() = default;

    // A modal box over the window; returns when the user has closed it.
    virtual void ShowMessage(const Message& message) = 0;
    // The message as a modal question with Yes and No, No the default;
    // true for Yes.
    virtual bool Ask(const Message& question) = 0;
    // Gives control id the focus. An edit field's text is selected when
    // selectText is, so that typing replaces it; else the caret goes to
    // its end, for the user to correct it.
    virtual void Focus(int id, bool selectText) = 0;
};

} // namespace zel
