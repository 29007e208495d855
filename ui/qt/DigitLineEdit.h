// A line edit that refuses typed characters other than digits, as a
// number field does, and typed characters beyond its limit. Text pasted
// into it (keys, its menu, the middle mouse button, a drop) or committed by
// an input method is not inserted by the field itself: it is handed to
// whoever decides what a paste does (PasteRequested). Text longer than the
// limit given any other way (setText, a screen reader's or a dictation
// tool's accessibility calls) is refused whole: the field keeps the text it
// had and says so (TextRefused). Nothing is ever cut to fit; QLineEdit's
// maxLength would cut, so the field keeps its own limit instead.
#pragma once

#include <QLineEdit>

namespace zel {

class DigitLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitLineEdit(QWidget* parent = nullptr);

    // The most characters the field holds.
    int Limit() const { return limit; }
    void SetLimit(int characters);
    // Where the character at offset is drawn, in the field's coordinates;
    // a null rectangle past the text.
    QRect CharacterRect(int offset) const;

signals:
    void PasteRequested(const QString& text);
    // Emitted once control is back in the event loop, so that whoever set
    // the text (a screen reader waiting for its answer) is not held up.
    void TextRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool FitsAfterTyping(const QString& typed) const;
    void OnTextChanged(const QString& text);

    int limit = 32767;
    QString kept; // the last text within the limit
};

} // namespace zel
