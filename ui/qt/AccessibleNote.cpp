/*
 * Reads the name from the widget at each request, so it is the text the note holds at that moment;
 * other texts are left to QAccessibleWidget.
 */
#include "ui/qt/AccessibleNote.h"

#include "ui/qt/StatusNote.h"

#include <QCoreApplication>

namespace zel {

AccessibleNote::AccessibleNote(StatusNote* note)
    : QAccessibleWidget(note, QAccessible::Notification)
{
}

QString AccessibleNote::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<StatusNote*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* AccessibleNote::parent() const
{
    return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}

} // namespace zel
