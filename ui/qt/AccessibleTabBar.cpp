/*
 * Presents the tabs as children made on demand and remembered by index in a hash of ids. child()
 * fills the hash, and indexOfChild() searches it. Entries stay until the destructor removes their
 * interfaces from Qt's cache.
 */
#include "ui/qt/AccessibleTabBar.h"

#include "ui/qt/AccessibleTab.h"

#include <QTabBar>

namespace zel {

AccessibleTabBar::AccessibleTabBar(QTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

AccessibleTabBar::~AccessibleTabBar()
{
    for (const QAccessible::Id id : std::as_const(tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* AccessibleTabBar::Bar() const
{
    return static_cast<QTabBar*>(widget());
}

int AccessibleTabBar::childCount() const
{
    return Bar()->count();
}

QAccessibleInterface* AccessibleTabBar::child(int index) const
{
    if (index < 0 || index >= Bar()->count())
        return nullptr;
    // The same index must give the same object again, because indexOfChild compares pointers.
    if (const auto found = tabs.constFind(index); found != tabs.cend())
        return QAccessible::accessibleInterface(*found);
    auto* tab = new AccessibleTab(Bar(), index);
    tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = tabs.cbegin(); it != tabs.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    // A tab that child() has not yet made is unknown here too.
    return -1;
}

// The tab row has the focus through its current tab.
QAccessibleInterface* AccessibleTabBar::focusChild() const
{
    // Without a current tab the index is -1, for which child() gives nullptr.
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
}

} // namespace zel
