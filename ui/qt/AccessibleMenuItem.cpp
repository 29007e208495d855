/*
 * Describes one menu entry from its menu and its action, both asked anew at each call. The menu
 * supplies place, visibility and which entry is active; the action supplies text, kind and whether
 * it is enabled or checked. Either may be destroyed while a reader still holds this object, so
 * most answers check isValid() first.
 */
#include "ui/qt/AccessibleMenuItem.h"

#include "behaviour/SpokenName.h"

#include <QAction>
#include <QMenu>

namespace zel {

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action)
    : menu(menu)
    , action(action)
{
}

QMenu* AccessibleMenuItem::MenuOf(QAction* action)
{
    // An action may be attached to other widgets as well, so those are passed over and the first
    // menu found is taken.
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu;
    }
    return nullptr;
}

bool AccessibleMenuItem::isValid() const
{
    // Both are QPointers, which turn null when their object is destroyed.
    return menu && action;
}

QObject* AccessibleMenuItem::object() const
{
    return action;
}

QAccessibleInterface* AccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(menu.data());
}

// A shortcut shown after a tab ("&Undo\tCtrl+Z") is the entry's
// accelerator, not part of its name.
QString AccessibleMenuItem::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QString shown = action->text();
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(SpokenName(shown.section('\t', 0, 0).toStdString()));
    case QAccessible::Accelerator:
        // Empty when the text has no tab.
        return shown.section('\t', 1);
    default:
        return {};
    }
}

QAccessible::Role AccessibleMenuItem::role() const
{
    return action && action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !menu->isVisible() || !action->isVisible();
    state.focusable = !action->isSeparator();
    state.focused = menu->activeAction() == action;
    state.disabled = action->isSeparator() || !action->isEnabled();
    state.checkable = action->isCheckable();
    state.checked = action->isChecked();
    return state;
}

QRect AccessibleMenuItem::rect() const
{
    if (!isValid())
        return {};
    const QRect entry = menu->actionGeometry(action);
    // actionGeometry is in the menu's coordinates, while a reader expects those of the screen;
    // only the corner needs mapping.
    return QRect(menu->mapToGlobal(entry.topLeft()), entry.size());
}

QStringList AccessibleMenuItem::actionNames() const
{
    if (!isValid() || action->isSeparator())
        return {};
    return {pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName)
{
    if (isValid() && action->isEnabled() && actionName == pressAction())
        action->trigger();
}

} // namespace zel
