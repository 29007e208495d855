// An open menu as screen readers see it: a popup menu of its entries, a
// child of the program (AccessibleApplication). Qt's answers to the window
// it opened from, which does not count it among its children, and Orca
// leaves an object its parent does not know out of what it says and of
// "where am I".
#pragma once

#include <QAccessibleWidget>

class QMenu;

namespace zel {

class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(QMenu* menu);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QMenu* Menu() const;
};

} // namespace zel
