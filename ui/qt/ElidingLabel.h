// A one-line text that does not fit ends in an ellipsis where it is shown
// (a destination's name, the line under the pages), while its text, and
// with it what a screen reader reads, stays whole.
#pragma once

#include <QLabel>

namespace zel {

class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    ElidingLabel(Qt::TextElideMode mode, QWidget* parent);

    // The text as it is drawn: whole where it fits, else shortened by mode.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;

    Qt::TextElideMode mode;
};

} // namespace zel
