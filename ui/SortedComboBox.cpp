#include "ui/SortedComboBox.h"

#include "ui/AccessibleFactory.h"

namespace zel {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleFactory();
}

void SortedComboBox::AddString(const QString& text)
{
    int index = 0;
    while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    const bool hadSelection = currentIndex() >= 0;
    insertItem(index, text);
    // QComboBox selects the first item put into an empty list.
    if (!hadSelection)
        setCurrentIndex(-1);
}

} // namespace zel
