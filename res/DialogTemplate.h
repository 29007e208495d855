// A window described as data, as a dialog editor would store it: controls
// in template order (which is the tab order), positions and sizes in dialog
// units of the template's font.
#pragma once

#include <vector>

namespace zel {

enum class ControlKind {
    PushButton,
    GroupBox,
    Label,
    Icon,
    RadioButton,
    CheckBox,
    DropDownList,
    Edit,
    TabControl,
};

enum ControlFlag : unsigned {
    kTabStop = 1u << 0,
    kDefaultButton = 1u << 1,
    kStaticEdge = 1u << 2, // sunken, read-only text
    kSorted = 1u << 3,     // a list that keeps its items sorted
    kDigitsOnly = 1u << 4, // typed non-digits refused; pasted text is not filtered
};

struct ControlTemplate {
    int id;
    const char* objectName; // the id's symbol, or nullptr for a control without id
    ControlKind kind;
    const char* text; // an icon's: its name for screen readers
    int x;
    int y;
    int width;
    int height;
    unsigned flags;
    // A label's: the control it captions, for screen readers; 0 for none.
    int captionOf = 0;
    // How many controls it captions, ids from captionOf on: a row of
    // fields or a group of radio buttons, each keeping its own name.
    int captionSpan = 1;
};

struct DialogTemplate {
    int id;
    const char* caption; // nullptr for a page without caption
    int width;
    int height;
    const char* fontFamily;
    int pointSize;
    std::vector<ControlTemplate> controls;
};

} // namespace zel
