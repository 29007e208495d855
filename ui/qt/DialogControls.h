// The controls of a window just built from its template, handed out by id
// with the type the window expects. A window takes them once, while it is
// being constructed, and keeps the typed pointers.
#pragma once

#include <QWidget>

namespace zel {

class DialogControls {
public:
    DialogControls(const QWidget& window, int templateId);

    // Marks control as the window's control with that id.
    static void Tag(QWidget& control, int id);

    // The id of the tagged control that is widget or holds it (a tab row
    // inside its tab control); IDC_STATIC for none.
    static int IdOf(const QWidget* widget);

    // The control tagged with id among window's own; null when none.
    static QWidget* Lookup(const QWidget& window, int id);

    // The one control tagged with id, as a Widget. Throws std::logic_error
    // naming the template, the id and both types when the template has no
    // such control or it is of another kind: a fault in the program, which
    // must stop it at once rather than leave a null pointer for later.
    template <class Widget>
    Widget* Get(int id) const
    {
        QWidget* control = Find(id);
        if (auto* typed = qobject_cast<Widget*>(control))
            return typed;
        FailWrongKind(id, *control, Widget::staticMetaObject.className());
    }

private:
    // The one control tagged with id; throws when there is none or more.
    QWidget* Find(int id) const;
    // Every control among window's own tagged with id.
    static QList<QWidget*> Tagged(const QWidget& window, int id);
    [[noreturn]] void FailWrongKind(int id, const QWidget& control, const char* wanted) const;

    const QWidget& window;
    int templateId;
};

} // namespace zel
