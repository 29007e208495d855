// Turns a window template into Qt widgets: the window gets the template's
// font (or the nearest installed one), caption and size; each control is
// created as a direct child at its place, tagged with its id.
#pragma once

#include "res/DialogTemplate.h"

#include <QFont>
#include <QRect>

class QWidget;

class DialogBuilder {
public:
    static void Build(QWidget& window, const DialogTemplate& dialogTemplate);

    // The window's control with that id, or nullptr when it has none.
    static QWidget* Control(const QWidget& window, int id);

    template <class Widget>
    static Widget* Control(const QWidget& window, int id)
    {
        return qobject_cast<Widget*>(Control(window, id));
    }

    // A rectangle in dialog units of font, in pixels: a horizontal unit is
    // a quarter of the average character width, a vertical one an eighth
    // of the character height.
    static QRect ToPixels(const QFont& font, const QRect& dialogUnits);

private:
    static QFont TemplateFont(const DialogTemplate& dialogTemplate);
    static QWidget* CreateControl(QWidget& window, const ControlTemplate& control);
};
