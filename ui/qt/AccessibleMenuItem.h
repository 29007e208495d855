// An entry of a menu as screen readers see it: named by its text without
// the mnemonic marker in either form, "&Close" or "閉じる(&C)". Qt's own
// leaves the Japanese form's "(C)" in, which Orca reads out. Made for every
// action shown in a menu; the menus here have no submenus.
#pragma once

#include "ui/qt/AccessiblePart.h"

#include <QPointer>

class QAction;
class QMenu;

namespace zel {

class AccessibleMenuItem : public AccessiblePart {
public:
    AccessibleMenuItem(QMenu* menu, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The menu an entry is shown in; nullptr for an action in no menu.
    static QMenu* MenuOf(QAction* action);

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

} // namespace zel
