/*
 * Hooks the menu's aboutToShow to make an entry active when the keyboard opened it, so it must be
 * called before the menu is shown.
 */
#include "ui/qt/KeyboardMenu.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

namespace zel {

void StartOnFirstEntryIfOpenedByKeys(QMenu& menu, const QContextMenuEvent& event)
{
    if (event.reason() != QContextMenuEvent::Keyboard)
        return;
    // Chosen as the menu shows: the entries' states are final then.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        const QList<QAction*> actions = menu.actions();
        const auto first = std::find_if(actions.cbegin(), actions.cend(), [](const QAction* action) {
            return !action->isSeparator() && action->isEnabled() && action->isVisible();
        });
        // Where no entry can be chosen, the menu opens with none active.
        if (first != actions.cend())
            menu.setActiveAction(*first);
    });
}

} // namespace zel
