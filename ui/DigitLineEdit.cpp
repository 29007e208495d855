#include "ui/DigitLineEdit.h"

#include <QKeyEvent>

namespace zel {

namespace {

// Typing, as opposed to a shortcut such as Ctrl+V: the text depends on the
// platform for shortcuts, so the modifiers decide.
bool IsTypedCharacter(const QKeyEvent& event)
{
    constexpr Qt::KeyboardModifiers shortcutModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event.text();
    return !(event.modifiers() & shortcutModifiers) && !text.isEmpty() && text.at(0).isPrint();
}

bool IsDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

DigitLineEdit::DigitLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void DigitLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsTypedCharacter(*event) && !IsDigits(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zel
