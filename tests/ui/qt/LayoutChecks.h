// What a person would find off in a window's layout.
#pragma once

#include <QMap>
#include <QString>

class QWidget;

namespace zel::test {

// Every visible control of window shows what it needs of itself (its size
// hint, where its place is larger) inside the window, so that no text is
// cut off at the window's edge.
void ExpectControlsInside(const QWidget& window);

// Every text of window's controls shows whole in the part of the control
// where its style draws it, measured with the control's own font, and no
// control's text runs into another control.
void ExpectTextsFit(const QWidget& window);

// window is wide enough for its title, beside a title bar's icon and close
// button, and each of its labels has room for its whole text.
void ExpectTitleAndTextsShown(const QWidget& window);

// The font families in which the controls of window, window itself
// included, draw their texts: each glyph's real family, after Qt has
// looked for a glyph that the control's font lacks in other families.
// Each is mapped to whether its letters differ in width (proportional).
QMap<QString, bool> DrawnFamilies(const QWidget& window);

} // namespace zel::test
