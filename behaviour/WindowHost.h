// What a host of the main window does when its behaviour says so, in its
// own toolkit: it renders, it decides nothing. Controls are named by their
// ids (res/ResourceIds.h). Boxes and the focus: DecisionHost.h.
#pragma once

#include "behaviour/DecisionHost.h"

namespace zel {

class WindowHost : public DecisionHost {
public:
    // What control id shows.
    virtual void SetText(int id, const Wording& text) = 0;
    // What a screen reader says of control id after its name; an empty
    // wording: nothing.
    virtual void Describe(int id, const Wording& description) = 0;
    // What a screen reader says of the window after its title.
    virtual void DescribeWindow(const Wording& description) = 0;
    // The line under the pages: shows text and has a screen reader say it
    // without the focus moving, the same text again too. An empty wording
    // hides the line.
    virtual void SayStatus(const Wording& text) = 0;
    // From true until false a send is under way: the window shows it is
    // busy. At false the host first passes the keys and clicks that came
    // meanwhile to the window, while the behaviour still starts no send for
    // them: a send is one press.
    virtual void ShowSendUnderWay(bool underWay) = 0;
};

} // namespace zel
