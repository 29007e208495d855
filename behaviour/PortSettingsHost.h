// What a host of the port settings dialog does when its behaviour says so,
// in its own toolkit: it renders, it decides nothing. Controls are named by
// their ids (res/ResourceIds.h).
#pragma once

#include "behaviour/Message.h"

#include <chrono>
#include <string>
#include <vector>

namespace zel {

class PortSettingsHost {
public:
    virtual ~PortSettingsHost() = default;

    // A modal box over the dialog; returns when the user has closed it.
    virtual void ShowMessage(const Message& message) = 0;
    // Gives control id the focus.
    virtual void Focus(int id) = 0;
    // Checks radio button id, which unchecks the other.
    virtual void Check(int id) = 0;
    virtual void Enable(int id, bool enabled) = 0;
    // List id holds names from now on, sorted as the list sorts; its chosen
    // item stays chosen while it is among them.
    virtual void Fill(int id, const std::vector<std::string>& names) = 0;
    // What a screen reader says of control id after its name; an empty
    // wording: nothing.
    virtual void Describe(int id, const Wording& description) = 0;
    // What a screen reader says of the dialog after its title.
    virtual void DescribeWindow(const Wording& description) = 0;
    // The note left of the buttons: shows text and has a screen reader say
    // it without the focus moving, the same text again too. An empty
    // wording hides it.
    virtual void SayStatus(const Wording& text) = 0;
    // The note under the buttons (IDC_NOT_LISTED): shows text, the dialog
    // grown to hold it and kept wholly on the work area. An empty wording
    // hides it, the dialog back at its own size.
    virtual void ShowNotListed(const Wording& text) = 0;
    // From now on the printers are read again every interval.
    virtual void PollQueuesEvery(std::chrono::milliseconds interval) = 0;
    // What the caller reads after OK: 1 the port list counted, 0 the
    // printer list. Set at every OK, taken or not.
    virtual void SetDirectToPort(int directToPort) = 0;
    // Ends the dialog with OK; name: the chosen item exactly as listed.
    virtual void Accept(const std::string& name) = 0;
};

} // namespace zel
