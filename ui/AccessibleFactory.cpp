#include "ui/AccessibleFactory.h"

#include "ui/AccessibleCaption.h"
#include "ui/AccessibleComboBox.h"
#include "ui/AccessibleNote.h"
#include "ui/AccessibleTabBar.h"
#include "ui/CaptionLabel.h"
#include "ui/SortedComboBox.h"
#include "ui/StatusNote.h"
#include "ui/TabControl.h"

#include <QTabBar>

namespace zel {

namespace {

// Asked before Qt's own factory; nullptr leaves an object to Qt's.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* list = qobject_cast<SortedComboBox*>(object))
        return new AccessibleComboBox(list);
    if (auto* caption = qobject_cast<CaptionLabel*>(object))
        return new AccessibleCaption(caption);
    if (auto* note = qobject_cast<StatusNote*>(object))
        return new AccessibleNote(note);
    auto* bar = qobject_cast<QTabBar*>(object);
    if (bar && qobject_cast<TabControl*>(bar->parent()))
        return new AccessibleTabBar(bar);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zel
