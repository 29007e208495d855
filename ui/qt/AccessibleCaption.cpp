/*
 * Presents a caption to screen readers and links it to the controls that CaptionLabel lists.
 * AccessibleComboBox reports the same link from the other end.
 */
#include "ui/qt/AccessibleCaption.h"

#include "ui/qt/CaptionLabel.h"

namespace zel {

AccessibleCaption::AccessibleCaption(CaptionLabel* caption)
    : QAccessibleWidget(caption, QAccessible::StaticText)
{
}

CaptionLabel* AccessibleCaption::Caption() const
{
    return static_cast<CaptionLabel*>(widget());
}

QString AccessibleCaption::text(QAccessible::Text t) const
{
    // A name set explicitly on the widget wins over the shown text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Caption()->text();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleCaption::relations(
    QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // match is a set of flags, so the controls are added only when this relation is asked for.
    if (!(match & QAccessible::Labelled))
        return found;
    for (QWidget* control : Caption()->Captioned())
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
}

} // namespace zel
