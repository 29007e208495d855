/*
 * Keeps a drop-down list in order by inserting each added string at its place, and keeps screen
 * readers informed. A change of index announces a new description, and opening the list reports
 * the current item as focused.
 */
#include "ui/SortedComboBox.h"

#include "ui/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace zel {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleFactory();
    connect(this, &QComboBox::currentIndexChanged, this, &SortedComboBox::SayChosen);
}

QString SortedComboBox::ChosenText() const
{
    return currentIndex() < 0 ? tr("nothing chosen") : currentText();
}

void SortedComboBox::SayChosen()
{
    // AccessibleComboBox builds its description from ChosenText, so a new choice changes the
    // description too.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void SortedComboBox::showPopup()
{
    QComboBox::showPopup();
    QAbstractItemView* list = view();
    QAccessibleInterface* listSeen = QAccessible::queryAccessibleInterface(list);
    if (!listSeen || !listSeen->tableInterface() || !list->currentIndex().isValid())
        return;
    // The event names the list and the item's child index in it. Without a table interface or a
    // current row there is no item to report.
    QAccessibleInterface* item = listSeen->tableInterface()->cellAt(list->currentIndex().row(), 0);
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(listSeen->indexOfChild(item));
    QAccessible::updateAccessibility(&focus);
}

void SortedComboBox::AddString(const QString& text)
{
    int index = 0;
    // An equal text goes after those already there: adding "com1" to "COM1", "LPT1" passes the
    // first and stops at index 1.
    while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    const bool hadSelection = currentIndex() >= 0;
    insertItem(index, text);
    // QComboBox selects the first item put into an empty list.
    if (!hadSelection)
        setCurrentIndex(-1);
}

} // namespace zel
