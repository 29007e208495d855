// A caption of several controls as screen readers see it: a label whose
// text is its name, the label of each of them (LABEL_FOR).
#pragma once

#include <QAccessibleWidget>

namespace zel {

class CaptionLabel;

class AccessibleCaption : public QAccessibleWidget {
public:
    explicit AccessibleCaption(CaptionLabel* caption);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    CaptionLabel* Caption() const;
};

} // namespace zel
