// A message box's contents: its text, and a detail under it in the same
// box (why, and what to do), so that a screen reader reads both when the
// box opens.
#pragma once

#include "wording/Wording.h"

namespace zel {

struct Message {
    enum class Kind { Warning, Information };

    Wording text;
    Wording detail{}; // nothing: none
    Kind kind = Kind::Warning;
};

} // namespace zel
