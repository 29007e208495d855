/*
 * Describes one tab by asking the QTabBar at each call, so that text, selection and position
 * follow the bar without a copy here. Only the bar and an index are kept, and the index is not
 * tied to a tab: after a move or removal it means whichever tab now stands there. A screen reader
 * may hold the interface longer than the tab exists, so text, state, rect and doAction check
 * isValid first.
 */
#include "ui/AccessibleTab.h"

#include <QTabBar>
#include <QWidget>

namespace zel {

AccessibleTab::AccessibleTab(QTabBar* bar, int index)
    : bar(bar)
    , index(index)
{
}

void* AccessibleTab::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool AccessibleTab::isValid() const
{
    // The QPointer turns null when the bar is destroyed. With three tabs index 2 is valid; once
    // one is removed, count is 2 and it no longer is.
    return bar && index < bar->count();
}

// A tab is part of the row, not an object of its own.
QObject* AccessibleTab::object() const
{
    return nullptr;
}

QWindow* AccessibleTab::window() const
{
    QAccessibleInterface* row = parent();
    return row ? row->window() : nullptr;
}

QAccessibleInterface* AccessibleTab::parent() const
{
    return QAccessible::queryAccessibleInterface(bar.data());
}

QAccessibleInterface* AccessibleTab::child(int /*index*/) const
{
    return nullptr;
}

int AccessibleTab::childCount() const
{
    return 0;
}

int AccessibleTab::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QAccessibleInterface* AccessibleTab::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QString AccessibleTab::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return bar->tabText(index);
}

void AccessibleTab::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QAccessible::Role AccessibleTab::role() const
{
    return QAccessible::PageTab;
}

QAccessible::State AccessibleTab::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.selected = IsCurrent();
    state.focusable = true;
    // Keyboard focus belongs to the bar as a whole, so its current tab is reported as the focused
    // one.
    state.focused = IsCurrent() && bar->hasFocus();
    state.disabled = !bar->isTabEnabled(index);
    state.invisible = !bar->isVisible();
    return state;
}

QRect AccessibleTab::rect() const
{
    if (!isValid())
        return {};
    const QRect tab = bar->tabRect(index);
    // tabRect is in the bar's coordinates, but accessibility clients expect screen coordinates.
    return QRect(bar->mapToGlobal(tab.topLeft()), tab.size());
}

QStringList AccessibleTab::actionNames() const
{
    return {pressAction()};
}

void AccessibleTab::doAction(const QString& actionName)
{
    if (isValid() && actionName == pressAction())
        bar->setCurrentIndex(index);
}

QStringList AccessibleTab::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

// Uses bar unchecked, so call it only after isValid.
bool AccessibleTab::IsCurrent() const
{
    return bar->currentIndex() == index;
}

} // namespace zel
