#include "ui/qt/StatusNote.h"

#include "ui/qt/AccessibleFactory.h"

namespace zel {

StatusNote::StatusNote(QWidget* parent)
    : ElidingLabel(Qt::ElideRight, parent)
{
    InstallAccessibleFactory();
    setObjectName("statusNote");
    hide();
}

// Screen readers speak a notification when it is shown.
void StatusNote::Say(const QString& text)
{
    hide();
    setText(text);
    setVisible(!text.isEmpty());
}

} // namespace zel
