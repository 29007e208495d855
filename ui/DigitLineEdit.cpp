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

// Alt with a character is a mnemonic or a menu key, never typing; it goes
// on to the window.
bool IsAltCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return (event.modifiers() & Qt::AltModifier) && !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

DigitLineEdit::DigitLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void DigitLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsAltCharacter(*event)) {
        event->ignore();
        return;
    }
    if (IsTypedCharacter(*event) && !IsDigits(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zel
