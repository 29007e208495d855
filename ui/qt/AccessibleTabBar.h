// The row of tabs as screen readers see it: a page tab list with a name of
// its own whose children are the tabs alone. Qt's names the list after the
// current tab and also offers its two scroll buttons, which are never shown
// here.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace zel {

class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar* bar);
    ~AccessibleTabBar() override;
    AccessibleTabBar(const AccessibleTabBar&) = delete;
    AccessibleTabBar& operator=(const AccessibleTabBar&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QTabBar* Bar() const;

    // Made when first asked for; the cache owns them once registered.
    mutable QHash<int, QAccessible::Id> tabs;
};

} // namespace zel
