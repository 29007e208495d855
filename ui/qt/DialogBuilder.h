// Turns a window template into Qt widgets: the window gets the template's
// font (or the nearest installed one), caption and size; each control is
// created as a direct child at its place, tagged with its id.
#pragma once

#include "ui/qt/DialogControls.h"

#include "res/DialogTemplate.h"

#include <QFont>
#include <QRect>

class QWidget;

namespace zel {

class DialogBuilder {
public:
    // The controls come back for the window to take, typed, at once.
    static DialogControls Build(QWidget& window, const DialogTemplate& dialogTemplate);

    // A rectangle in dialog units of font, in pixels: a horizontal unit is
    // a quarter of the average character width, a vertical one an eighth
    // of the character height.
    static QRect ToPixels(const QFont& font, const QRect& dialogUnits);

    // Moves each control of window that reaches past its right edge back
    // inside, as far as the control's width allows: a page narrower than
    // its template, in a font wider than the template's.
    static void KeepInside(QWidget& window);

private:
    static QFont TemplateFont(const DialogTemplate& dialogTemplate);
    static QWidget* CreateControl(QWidget& window, const ControlTemplate& control);
};

} // namespace zel
