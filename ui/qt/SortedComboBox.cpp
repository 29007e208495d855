#include "ui/qt/SortedComboBox.h"

#include "ui/qt/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>

namespace zel {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleFactory();
    connect(this, &QComboBox::currentIndexChanged, this, &SortedComboBox::SayChosen);
}

QString SortedComboBox::ChosenText() const
{
    // An explicit context: lupdate names a class in a namespace differently
    // depending on what it was shown of the sources.
    return currentIndex() < 0 ? QCoreApplication::translate("SortedComboBox", "nothing chosen") : currentText();
}

// The item is announced as the focus of the list, as when the list is open:
// Qt would only rename the list, which screen readers do not read out.
void SortedComboBox::SayChosen()
{
    if (!view()->isVisible() && hasFocus())
        AnnounceChosenItem();
}

void SortedComboBox::showPopup()
{
    QComboBox::showPopup();
    AnnounceChosenItem();
}

void SortedComboBox::AnnounceChosenItem()
{
    if (currentIndex() < 0)
        return;
    // A one-column list without header numbers its items by row.
    QAccessibleEvent focus(view(), QAccessible::Focus);
    focus.setChild(currentIndex());
    QAccessible::updateAccessibility(&focus);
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
