/*
 * Remembers which controls a caption labels and hands back those that still exist.
 */
#include "ui/qt/CaptionLabel.h"

#include "ui/qt/AccessibleFactory.h"

namespace zel {

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    InstallAccessibleFactory();
}

void CaptionLabel::SetCaptioned(const QList<QWidget*>& controls)
{
    captioned.clear();
    for (QWidget* control : controls)
        captioned.append(control);
}

QList<QWidget*> CaptionLabel::Captioned() const
{
    QList<QWidget*> controls;
    for (const QPointer<QWidget>& control : captioned) {
        // A QPointer turns null once its widget is destroyed; such entries stay in captioned and
        // are skipped here.
        if (control)
            controls.append(control);
    }
    return controls;
}

} // namespace zel
