/*
 * Shortens a label's text only while painting: text that fits is left to QLabel, and text() itself
 * is never changed.
 */
#include "ui/qt/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace zel {

ElidingLabel::ElidingLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode(mode)
{
    // Eliding counts characters as they stand, so markup would be measured and cut as text.
    setTextFormat(Qt::PlainText);
}

QString ElidingLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), mode, TextArea().width());
}

QRect ElidingLabel::TextArea() const
{
    // A negative indent, QLabel's default, counts as 0; margin 2 with indent 4 insets 6 at each
    // side.
    const int inset = margin() + (indent() > 0 ? indent() : 0);
    return contentsRect().adjusted(inset, margin(), -inset, -margin());
}

void ElidingLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame as a label draws it, then the shortened text in its place.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const auto flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt());
    style()->drawItemText(&painter, TextArea(), flags, palette(), isEnabled(), shown, foregroundRole());
}

} // namespace zel
