/*
 * Describes a tab by its row and its position there, with nothing stored about the tab itself.
 * Text, state and place are asked of the row at each call, once isValid() has held.
 */
#include "ui/qt/AccessibleTab.h"

#include <QTabBar>
#include <QWidget>

namespace zel {

AccessibleTab::AccessibleTab(QTabBar* bar, int index)
    : bar(bar)
    , index(index)
{
}

bool AccessibleTab::isValid() const
{
    // The index is a position: when tabs before it are removed, this object describes the tab that
    // moved up. With 3 tabs, index 3 is already invalid.
    return bar && index < bar->count();
}

// A tab is part of the row, not an object of its own.
QObject* AccessibleTab::object() const
{
    return nullptr;
}

QAccessibleInterface* AccessibleTab::parent() const
{
    return QAccessible::queryAccessibleInterface(bar.data());
}

QString AccessibleTab::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return bar->tabText(index);
}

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
    // The row, not the tab, holds the keyboard focus, so the current tab counts as focused while
    // the row has it.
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

bool AccessibleTab::IsCurrent() const
{
    // Uses bar unchecked, so callers must test isValid() first.
    return bar->currentIndex() == index;
}

} // namespace zel
