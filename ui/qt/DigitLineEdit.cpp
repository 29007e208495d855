#include "ui/qt/DigitLineEdit.h"

#include "ui/qt/KeyboardMenu.h"

#include "protocol/NetworkSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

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
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsOctetDigit(c.unicode()); });
}

// Alt with a character is a mnemonic or a menu key, never typing; it goes
// on to the window.
bool IsAltCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return (event.modifiers() & Qt::AltModifier) && !text.isEmpty() && text.at(0).isPrint();
}

// The menu's Paste entry, by the words QLineEdit gives it (before the tab
// that leads to its shortcut).
QAction* PasteAction(const QMenu& menu)
{
    static constexpr char kContext[] = "QLineEdit";
    static constexpr char kPaste[] = "&Paste";
    const QString paste = QCoreApplication::translate(kContext, kPaste);
    const auto actions = menu.actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const QAction* action) { return action->text().section('\t', 0, 0) == paste; });
    return found == actions.end() ? nullptr : *found;
}

} // namespace

DigitLineEdit::DigitLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &DigitLineEdit::OnTextChanged);
    // The caret's place settled now, before a screen reader listens (as
    // setMaxLength would): else its first move is reported with the first
    // focus and ahead of it, and Orca takes the field as known and says
    // nothing.
    setCursorPosition(0);
}

void DigitLineEdit::SetLimit(int characters)
{
    limit = characters;
}

// Measured from the caret, which cursorRect() is centred on.
QRect DigitLineEdit::CharacterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

bool DigitLineEdit::FitsAfterTyping(const QString& typed) const
{
    return text().size() - selectedText().size() + typed.size() <= limit;
}

void DigitLineEdit::OnTextChanged(const QString& text)
{
    if (text.size() <= limit) {
        kept = text;
        return;
    }
    // Put back at once, so that nothing can read or send the long text.
    setText(kept);
    QMetaObject::invokeMethod(this, &DigitLineEdit::TextRefused, Qt::QueuedConnection);
}

void DigitLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsAltCharacter(*event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit PasteRequested(QApplication::clipboard()->text());
        return;
    }
    // Refused as a number field with a limit refuses them: silently.
    if (IsTypedCharacter(*event) && (!IsDigits(event->text()) || !FitsAfterTyping(event->text()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// What an input method commits goes in as a paste does; what it is still
// composing is shown as usual.
void DigitLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    emit PasteRequested(committed);
}

void DigitLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { emit PasteRequested(QApplication::clipboard()->text()); });
    }
    StartOnFirstEntryIfOpenedByKeys(*menu, *event);
    menu->popup(event->globalPos());
}

// The middle button pastes the text selected anywhere on the screen.
void DigitLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        rect().contains(event->position().toPoint())) {
        emit PasteRequested(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DigitLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit PasteRequested(event->mimeData()->text());
}

} // namespace zel
