// A sorted drop-down list as screen readers see it: named by its caption
// and linked to it (LABELLED_BY), the chosen item as its value. Qt names a
// list after its chosen item on Linux, so that its purpose is lost once
// something is chosen.
#pragma once

#include <QAccessibleWidget>

namespace zel {

class SortedComboBox;

class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(SortedComboBox* list);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

    // Press and ShowMenu open the list, as a click does; again, close it.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    SortedComboBox* List() const;
};

} // namespace zel
