#include "ui/qt/SortedComboBox.h"

#include "ui/qt/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>

namespace zel {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleFactory();
    // Thousands of queues: the list neither measures every item for its
    // width nor lays each out on its own in the open list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* items = qobject_cast<QListView*>(view()))
        items->setUniformItemSizes(true);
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

void SortedComboBox::SetItems(const std::vector<std::string>& names)
{
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        sorted << QString::fromStdString(name);
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    const QString chosen = currentIndex() >= 0 ? currentText() : QString();
    // Nothing is said of the refill itself: the caller says what changed.
    const QSignalBlocker quiet(this);
    clear();
    addItems(sorted);
    // QComboBox selects the first item put into an empty list.
    setCurrentIndex(chosen.isNull() ? -1 : findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

std::vector<std::string> SortedComboBox::Items() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count()));
    for (int index = 0; index < count(); ++index)
        items.push_back(itemText(index).toStdString());
    return items;
}

} // namespace zel
