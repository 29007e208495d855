// Mouse clicks as a person makes them, on the spot where the control
// reacts as it would to a person.
#pragma once

class QLineEdit;
class QTabBar;
class QWidget;

namespace zel::test {

// The left button near the control's left edge, halfway down: on a radio
// button or check box that is the box itself; a push button takes it
// anywhere.
void Click(QWidget* control);

// The left button at a field's right end: it takes the focus with the
// caret after its text.
void ClickAfterText(QLineEdit* field);

// The left button on the tab at index.
void ClickTab(QTabBar* tabs, int index);

} // namespace zel::test
