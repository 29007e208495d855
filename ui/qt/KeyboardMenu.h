// A menu opened from the keyboard (Shift+F10, the Menu key) starts on its
// first entry that can be chosen, so that a screen reader hears it open:
// Qt's starts on none, and nothing is said.
#pragma once

class QContextMenuEvent;
class QMenu;

namespace zel {

void StartOnFirstEntryIfOpenedByKeys(QMenu& menu, const QContextMenuEvent& event);

} // namespace zel
