// A line edit that refuses typed characters other than digits, as a
// number field does. Text pasted into it (keys, its menu, the middle
// mouse button, a drop) is not inserted by the field itself: it is handed
// to whoever decides what a paste does (PasteRequested), so that nothing
// is cut to fit the field.
#pragma once

#include <QLineEdit>

namespace zel {

class DigitLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitLineEdit(QWidget* parent = nullptr);

signals:
    void PasteRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace zel
