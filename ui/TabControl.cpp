/*
 * Draws a row of tabs above an empty framed area. The bar is a child placed without a layout, so
 * its size is set again whenever a tab is added or the control is resized. The pages are not
 * children here: DisplayRect only tells where they belong, and SelChange reports a switch of tab.
 */
#include "ui/TabControl.h"

#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

TabControl::TabControl(QWidget* parent)
    : QWidget(parent)
    , bar(new QTabBar(this))
{
    bar->setDrawBase(false);
    // No tab stop: the tabs take the focus only when clicked.
    bar->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(bar);
    connect(bar, &QTabBar::currentChanged, this, &TabControl::SelChange);
}

void TabControl::InsertItem(int index, const QString& text)
{
    // QTabBar selects the first tab put into it; the blocker keeps that from being reported as a
    // change by the user.
    const QSignalBlocker blocker(bar);
    bar->insertTab(index, text);
    bar->resize(bar->sizeHint().width(), bar->sizeHint().height());
    update();
}

int TabControl::GetCurSel() const
{
    return bar->currentIndex();
}

// The result is in the parent's coordinates, hence pos(). A control at (10, 10), 300 by 200, with
// a bar 24 high gives (10, 34), 300 by 176.
QRect TabControl::DisplayRect() const
{
    const int top = bar->sizeHint().height();
    return QRect(pos() + QPoint(0, top), QSize(width(), height() - top));
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = bar->sizeHint().height();
    // The same area as DisplayRect, but in the control's own coordinates, as painting needs.
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = bar->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent*)
{
    bar->resize(bar->sizeHint().width(), bar->sizeHint().height());
}
