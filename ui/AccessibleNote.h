// The status line as screen readers see it: a notification named by its
// text, which they speak whenever it is shown.
#pragma once

#include <QAccessibleWidget>

namespace zel {

class StatusNote;

class AccessibleNote : public QAccessibleWidget {
public:
    explicit AccessibleNote(StatusNote* note);

    QString text(QAccessible::Text t) const override;
};

} // namespace zel
