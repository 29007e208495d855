/*
 * Reads controls by id: each reader finds the widget through Control() and then checks its type,
 * so an unknown id or another kind of widget gives empty text or false.
 */
#include "ui/qt/WidgetControls.h"

#include "ui/qt/DialogControls.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace zel {

// The windows are kept as plain pointers, so they must outlive this object.
WidgetControls::WidgetControls(std::initializer_list<const QWidget*> windows)
    : windows(windows)
{
}

std::u16string WidgetControls::Text(int id) const
{
    const auto* field = qobject_cast<const QLineEdit*>(Control(id));
    if (!field)
        return {};
    const QString text = field->text();
    // Both sides count UTF-16 units, so the size carries over unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool WidgetControls::Checked(int id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

bool WidgetControls::HasSelection(int id) const
{
    const auto* field = qobject_cast<const QLineEdit*>(Control(id));
    return field && field->hasSelectedText();
}

QWidget* WidgetControls::Control(int id) const
{
    // Searched in the order given: the first window that has the id wins.
    for (const QWidget* window : windows) {
        if (QWidget* control = DialogControls::Lookup(*window, id))
            return control;
    }
    return nullptr;
}

} // namespace zel
