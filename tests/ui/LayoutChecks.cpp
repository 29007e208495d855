#include "tests/ui/LayoutChecks.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// A check box wider than its box and caption leaves blank room at its end,
// which may well be covered.
QRect NeededPart(const QWidget& control)
{
    const QSize hint = control.sizeHint();
    if (!hint.isValid())
        return control.geometry();
    return {control.pos(), control.size().boundedTo(hint)};
}

} // namespace

void ExpectControlsInside(const QWidget& window)
{
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&window))
            continue;
        const QRect needed = NeededPart(*control);
        EXPECT_TRUE(window.rect().contains(needed))
            << control->metaObject()->className() << " " << control->objectName().toStdString() << " needs "
            << needed.x() << "," << needed.y() << " " << needed.width() << "x" << needed.height() << " in "
            << window.metaObject()->className() << " of " << window.width() << "x" << window.height();
    }
}

} // namespace zel::test
