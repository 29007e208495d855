// A caption for several controls, such as a row of fields or a group of
// radio buttons. A screen reader hears it as their label (LABEL_FOR), so
// that it is no longer read out as loose text each time the window is
// activated, while each control keeps its own name.
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>

namespace zel {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);

    void SetCaptioned(const QList<QWidget*>& controls);
    QList<QWidget*> Captioned() const;

private:
    QList<QPointer<QWidget>> captioned;
};

} // namespace zel
