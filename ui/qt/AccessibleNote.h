// The status line as screen readers see it: a notification named by its
// text, which they speak whenever it is shown. It answers to the
// application as its parent, as a desktop notification does: Orca reads
// a notification inside a dialog with the dialog's title and description
// before it, each time.
#pragma once

#include <QAccessibleWidget>

namespace zel {

class StatusNote;

class AccessibleNote : public QAccessibleWidget {
public:
    explicit AccessibleNote(StatusNote* note);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* parent() const override;
};

} // namespace zel
