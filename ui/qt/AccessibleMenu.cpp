/*
 * Answers a screen reader from the menu's action list as it stands at each call, so entries added
 * or removed need no bookkeeping here. Index and child are matched through the QAction behind each
 * entry.
 */
#include "ui/qt/AccessibleMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace zel {

AccessibleMenu::AccessibleMenu(QMenu* menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

QMenu* AccessibleMenu::Menu() const
{
    return static_cast<QMenu*>(widget());
}

QAccessibleInterface* AccessibleMenu::parent() const
{
    return QAccessible::queryAccessibleInterface(qApp);
}

int AccessibleMenu::childCount() const
{
    return static_cast<int>(Menu()->actions().size());
}

// Each entry's own interface comes from the factory (AccessibleMenuItem).
QAccessibleInterface* AccessibleMenu::child(int index) const
{
    const QList<QAction*> actions = Menu()->actions();
    return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index)) : nullptr;
}

int AccessibleMenu::indexOfChild(const QAccessibleInterface* child) const
{
    // An object that is no QAction casts to nullptr, which the list does not hold, so it gives -1.
    return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

} // namespace zel
