// What screen readers see of a part of a widget that is no widget of its
// own (a tab of a tab row, an entry of a menu): no children, no text to
// set, a Press action, and the window of the widget it is part of.
#pragma once

#include <QAccessibleInterface>

namespace zel {

class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    void* interface_cast(QAccessible::InterfaceType type) override;

    QWindow* window() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    QStringList keyBindingsForAction(const QString& actionName) const override;
};

} // namespace zel
