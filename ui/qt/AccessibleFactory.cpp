/*
 * Chooses the accessible interface for the program's own widgets. Once InstallAccessibleFactory
 * has run, Qt calls CreateAccessible when an object without an interface is first asked about, and
 * then keeps and deletes the interface returned. SortedComboBox calls the installer in its
 * constructor, so it is in place before such a list can be queried.
 */
#include "ui/qt/AccessibleFactory.h"

#include "ui/qt/AccessibleApplication.h"
#include "ui/qt/AccessibleCaption.h"
#include "ui/qt/AccessibleComboBox.h"
#include "ui/qt/AccessibleLineEdit.h"
#include "ui/qt/AccessibleMenu.h"
#include "ui/qt/AccessibleMenuItem.h"
#include "ui/qt/AccessibleNote.h"
#include "ui/qt/AccessibleTabBar.h"
#include "ui/qt/CaptionLabel.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"
#include "ui/qt/TabControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>

namespace zel {

namespace {

// Asked before Qt's own factory; nullptr leaves an object to Qt's.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object)
{
    // The type of the object decides, not the class name, so classes derived from these are
    // matched too.
    if (auto* list = qobject_cast<SortedComboBox*>(object))
        return new AccessibleComboBox(list);
    if (auto* field = qobject_cast<DigitLineEdit*>(object))
        return new AccessibleLineEdit(field);
    if (auto* caption = qobject_cast<CaptionLabel*>(object))
        return new AccessibleCaption(caption);
    if (auto* note = qobject_cast<StatusNote*>(object))
        return new AccessibleNote(note);
    if (object == qApp)
        return new AccessibleApplication;
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new AccessibleMenu(menu);
    if (auto* action = qobject_cast<QAction*>(object)) {
        // An action for which MenuOf finds no menu is left to Qt.
        QMenu* menu = AccessibleMenuItem::MenuOf(action);
        return menu ? new AccessibleMenuItem(menu, action) : nullptr;
    }
    // A plain QTabBar keeps Qt's interface; only a bar placed directly in a TabControl gets ours.
    auto* bar = qobject_cast<QTabBar*>(object);
    if (bar && qobject_cast<TabControl*>(bar->parent()))
        return new AccessibleTabBar(bar);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    // The initialiser runs on the first call only, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zel
