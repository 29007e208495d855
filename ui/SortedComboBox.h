// A drop-down list that keeps its items sorted, whatever order they are
// added in, and never selects an item by itself.
#pragma once

#include <QComboBox>

namespace zel {

class SortedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit SortedComboBox(QWidget* parent = nullptr);

    // Puts text in its sorted place (case-insensitive); the selection
    // stays as it was, none included.
    void AddString(const QString& text);
};

} // namespace zel
