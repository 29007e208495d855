// One tab of a tab row for screen readers: named by its text, selected
// while it is the current tab; its Press action selects it, as a click does.
#pragma once

#include "ui/qt/AccessiblePart.h"

#include <QPointer>

class QTabBar;

namespace zel {

class AccessibleTab : public AccessiblePart {
public:
    AccessibleTab(QTabBar* bar, int index);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    bool IsCurrent() const;

    QPointer<QTabBar> bar;
    int index;
};

} // namespace zel
