/*
 * Ties template ids to widgets through a dynamic property: Tag writes it, and the lookups read it
 * back from the window's direct children. Lookup takes the first match and returns null for none,
 * while Find insists on exactly one and throws otherwise. Nothing is cached, so each lookup walks
 * the children again.
 */
#include "ui/qt/DialogControls.h"

#include "res/ResourceIds.h"

#include <stdexcept>

namespace zel {

namespace {

constexpr char kIdProperty[] = "controlId";

} // namespace

DialogControls::DialogControls(const QWidget& window, int templateId)
    : window(window)
    , templateId(templateId)
{
}

void DialogControls::Tag(QWidget& control, int id)
{
    control.setProperty(kIdProperty, id);
}

int DialogControls::IdOf(const QWidget* widget)
{
    // Starts at the widget itself and climbs, so the nearest tagged one wins; a null widget skips
    // the loop.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant id = widget->property(kIdProperty);
        if (id.isValid())
            return id.toInt();
    }
    return IDC_STATIC;
}

QWidget* DialogControls::Lookup(const QWidget& window, int id)
{
    const QList<QWidget*> found = Tagged(window, id);
    return found.isEmpty() ? nullptr : found.front();
}

QWidget* DialogControls::Find(int id) const
{
    const QList<QWidget*> found = Tagged(window, id);
    if (found.size() != 1)
        throw std::logic_error("window template " + std::to_string(templateId) + " has " +
                               std::to_string(found.size()) + " controls with id " + std::to_string(id) + ", not one");
    return found.front();
}

QList<QWidget*> DialogControls::Tagged(const QWidget& window, int id)
{
    QList<QWidget*> found;
    // IDC_STATIC never singles out a control: Lookup gives null for it and Find throws with a
    // count of 0.
    if (id == IDC_STATIC)
        return found;
    const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->property(kIdProperty).toInt() == id)
            found.append(child);
    }
    return found;
}

void DialogControls::FailWrongKind(int id, const QWidget& control, const char* wanted) const
{
    throw std::logic_error("window template " + std::to_string(templateId) + ": control " + std::to_string(id) +
                           " is a " + control.metaObject()->className() + ", not a " + wanted);
}

} // namespace zel
