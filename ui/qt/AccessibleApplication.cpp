/*
 * Adds open menus to the application's accessible children, numbered after Qt's own. With two
 * windows and one open menu, childCount is 3, child(2) is the menu and indexOfChild gives 2 for
 * it. The three methods must keep this numbering in step.
 */
#include "ui/qt/AccessibleApplication.h"

#include <QApplication>
#include <QMenu>

namespace zel {

namespace {

// The list is gathered anew on each call, so a closed menu drops out without any bookkeeping.
QWidgetList OpenMenus()
{
    QWidgetList menus;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(widget) && widget->isVisible())
            menus << widget;
    }
    return menus;
}

} // namespace

int AccessibleApplication::childCount() const
{
    return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size());
}

QAccessibleInterface* AccessibleApplication::child(int index) const
{
    const int windows = QAccessibleApplication::childCount();
    if (index < windows)
        return QAccessibleApplication::child(index);
    const QWidgetList menus = OpenMenus();
    return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows)) : nullptr;
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface* child) const
{
    // An object that is no open menu gives -1 and is left to Qt's own numbering.
    const int index = static_cast<int>(OpenMenus().indexOf(qobject_cast<QWidget*>(child->object())));
    return index < 0 ? QAccessibleApplication::indexOfChild(child) : QAccessibleApplication::childCount() + index;
}

} // namespace zel
