// What the Sound page decides: the output-type frame of its choice, where
// the focus goes into it, and the keys that stay on it.
#pragma once

#include "behaviour/ControlState.h"
#include "behaviour/PageKey.h"

#include "protocol/CommandFrames.h"

#include <optional>

namespace zel {

class SoundBehaviour {
public:
    // The buzzer exactly when "Buzzer" is checked, sound in every other case.
    CommandFrame BuildSoundFrame(const ControlState& controls) const;

    // The chosen radio button.
    int FocusInside(const ControlState& controls) const;

    // Enter and Escape on a radio button neither press the main window's
    // default button nor close it.
    bool Consumes(PageKey key) const;

    // The radio button an arrow key on radio button id chooses: the other
    // one, whichever arrow, as a Windows radio group goes round. None for
    // another key.
    std::optional<int> OnKeyDown(PageKey key, int id) const;
};

} // namespace zel
