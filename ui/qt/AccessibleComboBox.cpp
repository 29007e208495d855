/*
 * Describes a sorted list to screen readers, drawing everything from the widget at the moment of
 * the question, so nothing here can go stale. The name comes from the caption, the value and
 * description from the choice, and the single child is the drop-down view. Press and ShowMenu both
 * toggle that view.
 */
#include "ui/qt/AccessibleComboBox.h"

#include "ui/qt/SortedComboBox.h"

#include <QAbstractItemView>
#include <QKeySequence>

namespace zel {

AccessibleComboBox::AccessibleComboBox(SortedComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

// The cast holds because the constructor accepts nothing but a SortedComboBox.
SortedComboBox* AccessibleComboBox::List() const
{
    return static_cast<SortedComboBox*>(widget());
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The caption's own interface supplies the name, so both are spoken alike; without one,
        // Qt's name is used.
        if (QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(List()->Caption()))
            return caption->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    case QAccessible::Value:
        return List()->currentText();
    case QAccessible::Description: {
        // Why the list could not be read, when it could not, after the item.
        QStringList said{List()->ChosenText(), List()->accessibleDescription()};
        // Empty parts go first, so no stray ". " is spoken. "LPT1" with the description "List not
        // read" gives "LPT1. List not read"; without a description it is just "LPT1".
        said.removeAll(QString());
        return said.join(". ");
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

// The drop-down part, as Qt's own lists have it.
int AccessibleComboBox::childCount() const
{
    return 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

// Must mirror child: the view is number 0, and -1 means that the object is not a child of the
// list.
int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == List()->view() ? 0 : -1;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleComboBox::relations(
    QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    QWidget* caption = List()->Caption();
    // Label says that the returned object is the label of this one; AccessibleCaption returns
    // Labelled for the opposite direction.
    if (caption && (match & QAccessible::Label))
        found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    return found;
}

QStringList AccessibleComboBox::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The view's visibility decides the direction, so the same action opens a closed list and
    // closes an open one.
    if (List()->view()->isVisible())
        List()->hidePopup();
    else
        List()->showPopup();
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace zel
