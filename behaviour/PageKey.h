// The keys the pages have rules for, whatever keyboard or toolkit reports
// them. A host maps its own key codes to these.
#pragma once

namespace zel {

enum class PageKey {
    Tab,      // with or without Shift, Ctrl or Alt
    Enter,    // Return or the keypad's Enter
    FullStop, // the main keyboard's full stop or the keypad's decimal point
    Escape,
    Arrow,    // any of the four
    Other,
};

} // namespace zel
