// The program as screen readers see it: its windows, and the menu open on
// one of them. Qt's leaves popups out of the program's children, and Orca
// drops an object its parent does not know from what it says: an open menu
// went unannounced.
#pragma once

#include <QAccessibleObject>

namespace zel {

class AccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

} // namespace zel
