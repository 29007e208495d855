// A drop-down list that keeps its items sorted, whatever order they are
// given in, and never selects an item by itself. Screen readers hear it by
// its caption's name, with the chosen item as its value and description,
// and hear the item itself whenever the choice changes.
#pragma once

#include <QComboBox>
#include <QPointer>

#include <string>
#include <vector>

namespace zel {

class SortedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit SortedComboBox(QWidget* parent = nullptr);

    // Holds names, sorted (case-insensitive) and filled in one pass, at any
    // number; the chosen item stays chosen while it is among them, and
    // nothing chosen stays so.
    void SetItems(const std::vector<std::string>& names);

    // The items' texts, in their order.
    std::vector<std::string> Items() const;

    // The control beside it that says what the list is for (LABELLED_BY).
    void SetCaption(QWidget* control) { caption = control; }
    QWidget* Caption() const { return caption; }

    // The chosen item's text, or that nothing is chosen.
    QString ChosenText() const;

    // Also says which item is chosen as the list opens, where a screen
    // reader would only count the items.
    void showPopup() override;

private:
    void SayChosen();
    void AnnounceChosenItem();

    QPointer<QWidget> caption;
};

} // namespace zel
