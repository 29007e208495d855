/*
 * Gives fixed, empty answers for children and key bindings, and finds the window through parent(),
 * which the derived class supplies.
 */
#include "ui/qt/AccessiblePart.h"

namespace zel {

void* AccessiblePart::interface_cast(QAccessible::InterfaceType type)
{
    // The action interface is a second base at its own address, so the pointer must be cast to it
    // before it becomes void*.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QWindow* AccessiblePart::window() const
{
    QAccessibleInterface* whole = parent();
    return whole ? whole->window() : nullptr;
}

QAccessibleInterface* AccessiblePart::child(int /*index*/) const
{
    return nullptr;
}

int AccessiblePart::childCount() const
{
    return 0;
}

int AccessiblePart::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QAccessibleInterface* AccessiblePart::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

void AccessiblePart::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QStringList AccessiblePart::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

} // namespace zel
