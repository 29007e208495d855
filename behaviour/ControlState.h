// What the behaviour reads from a window's controls, by control id
// (res/ResourceIds.h). Each host answers from its own controls.
#pragma once

#include <string>

namespace zel {

class ControlState {
public:
    virtual ~ControlState() = default;

    // The text of an edit field, UTF-16 as the fields hold it.
    virtual std::u16string Text(int id) const = 0;
    // Whether a check box or radio button is checked.
    virtual bool Checked(int id) const = 0;
    // Whether an edit field has a selection (not only a caret).
    virtual bool HasSelection(int id) const = 0;
};

} // namespace zel
