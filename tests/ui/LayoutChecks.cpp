#include "tests/ui/LayoutChecks.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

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

// What a window manager draws beside the title: its icon and close button,
// each a square about two lines high, at the least.
constexpr int kTitleBarRoomInLines = 4;

std::string Describe(const QWidget& widget)
{
    return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString();
}

void ExpectLabelShown(const QWidget& window, const QLabel& label)
{
    const QRect place(label.mapTo(&window, QPoint(0, 0)), label.size());
    EXPECT_TRUE(window.rect().contains(place)) << Describe(label) << " lies outside " << Describe(window);
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width()))
            << Describe(label) << " cuts off its wrapped text: " << label.text().toStdString();
    } else {
        EXPECT_GE(label.width(), label.sizeHint().width())
            << Describe(label) << " cuts off its text: " << label.text().toStdString();
    }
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

void ExpectTitleAndTextsShown(const QWidget& window)
{
    // Title bars are often drawn in bold.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int needed = title.horizontalAdvance(window.windowTitle()) + kTitleBarRoomInLines * title.height();
    EXPECT_GE(window.width(), needed) << "the title \"" << window.windowTitle().toStdString() << "\" is cut off";
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window))
            ExpectLabelShown(window, *label);
    }
}

} // namespace zel::test
