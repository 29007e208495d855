/*
 * Lets screen readers read, select and edit a digit field as text. interface_cast hands out the
 * text interfaces; their methods then work directly on the line edit, so there is no second copy
 * of the text or caret. Ranges run from a start offset up to, but not including, an end offset,
 * whereas QLineEdit wants a start and a length, so most range methods convert. Edits rebuild the
 * whole text and set it again.
 */
#include "ui/qt/AccessibleLineEdit.h"

#include "ui/qt/DigitLineEdit.h"

namespace zel {

namespace {

constexpr int kAtCaret = -2;

} // namespace

AccessibleLineEdit::AccessibleLineEdit(DigitLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

DigitLineEdit* AccessibleLineEdit::Field() const
{
    return static_cast<DigitLineEdit*>(widget());
}

// Replaces the special offset -2 by the caret's position and passes any other through: with the
// caret at 3, -2 becomes 3 and 1 stays 1.
int AccessibleLineEdit::AtCaret(int offset) const
{
    return offset == kAtCaret ? cursorPosition() : offset;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType t)
{
    switch (t) {
    case QAccessible::TextInterface:
        // The result travels as void*, so the pointer must be cast to the exact interface first;
        // with several base classes their addresses can differ.
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read afresh from the field, so readOnly and editable stay opposites when the field is locked
    // or unlocked.
    state.readOnly = Field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? Field()->text() : QAccessibleWidget::text(t);
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text)
{
    // DigitLineEdit filters key presses only, so text set this way is kept even when it is not all
    // digits, like pasted text.
    if (t == QAccessible::Value)
        Field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0. For any other number, or with nothing
    // selected, both offsets stay 0.
    if (selectionIndex != 0 || !Field()->hasSelectedText())
        return;
    *startOffset = static_cast<int>(Field()->selectionStart());
    *endOffset = *startOffset + static_cast<int>(Field()->selectionLength());
}

int AccessibleLineEdit::selectionCount() const
{
    return Field()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    // There is no second selection to add, so the new range replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Field()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The end becomes a length: offsets 1 to 3 select 2 characters from position 1.
    if (selectionIndex == 0)
        Field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return Field()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    Field()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // In "192", offsets 1 to 3 give "92". Reversed offsets give an empty text, since a negative
    // length would make mid return everything up to the end.
    return startOffset > endOffset ? QString() : Field()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    // Qt's implementation finds the boundaries from text and characterCount above and below; only
    // the caret offset has to be resolved beforehand, here and in the next two methods.
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return static_cast<int>(Field()->text().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QRect rect = Field()->CharacterRect(offset);
    // A null rectangle is passed on as it is, because mapping it would give it a position on the
    // screen.
    return rect.isNull() ? rect : QRect(Field()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates, the reverse of characterRect.
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret makes the field scroll. The end goes first so that the start has the last
    // word when the range is wider than the field; the caret remains at the start.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The field has no formatting, so the whole text is reported as one run without attributes.
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    // Deleting 1 to 2 from "192" leaves "12". As with the two methods below, setText moves the
    // caret to the end, clears the undo history and emits textChanged but not textEdited.
    Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    // The text goes in before the character at offset: "5" at 1 turns "192" into "1592".
    Field()->setText(Field()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // One setText for both steps, so listeners see no state in between: replacing 0 to 2 of "192"
    // by "7" gives "72".
    Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace zel
