// An entry of a menu as screen readers see it: named by its text without
// the mnemonic marker in either form, "&Close" or "閉じる(&C)". Qt's own
// leaves the Japanese form's "(C)" in, which Orca reads out. Made for every
// action shown in a menu.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace zel {

class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QMenu* menu, QAction* action);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The menu an entry is shown in; nullptr for an action in no menu.
    static QMenu* MenuOf(QAction* action);

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

} // namespace zel
