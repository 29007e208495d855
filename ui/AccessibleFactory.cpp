/*
 * Chooses the accessible interface for some of the program's own widgets, the application object,
 * menus, their actions and tab rows. Once InstallAccessibleFactory has registered it,
 * CreateAccessible tests the object's type case by case and the first match wins.
 */
#include "ui/AccessibleFactory.h"

#include "ui/AccessibleApplication.h"
#include "ui/AccessibleCaption.h"
#include "ui/AccessibleComboBox.h"
#include "ui/AccessibleMenu.h"
#include "ui/AccessibleMenuItem.h"
#include "ui/AccessibleNote.h"
#include "ui/AccessibleTabBar.h"
#include "ui/CaptionLabel.h"
#include "ui/SortedComboBox.h"
#include "ui/StatusNote.h"
#include "ui/TabControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>

namespace zel {

namespace {

// Asked before Qt's own factory; nullptr leaves an object to Qt's.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* list = qobject_cast<SortedComboBox*>(object))
        return new AccessibleComboBox(list);
    if (auto* caption = qobject_cast<CaptionLabel*>(object))
        return new AccessibleCaption(caption);
    if (auto* note = qobject_cast<StatusNote*>(object))
        return new AccessibleNote(note);
    if (object == qApp)
        return new AccessibleApplication;
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new AccessibleMenu(menu);
    if (auto* action = qobject_cast<QAction*>(object)) {
        // An action shown in no menu has no menu to hand to AccessibleMenuItem, so it is left to
        // Qt.
        QMenu* menu = AccessibleMenuItem::MenuOf(action);
        return menu ? new AccessibleMenuItem(menu, action) : nullptr;
    }
    // Only a tab bar whose direct parent is a TabControl is taken.
    auto* bar = qobject_cast<QTabBar*>(object);
    if (bar && qobject_cast<TabControl*>(bar->parent()))
        return new AccessibleTabBar(bar);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    // The initializer of a static runs once, so a repeated call does not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zel
