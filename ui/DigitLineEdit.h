// A line edit that refuses typed characters other than digits, as a
// number field does, while text pasted into it is kept as it is.
#pragma once

#include <QLineEdit>

namespace zel {

class DigitLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zel
