/*
 * Draws a row of tabs over a frame and passes the bar's selection changes on as SelChange. The bar
 * keeps its preferred size at the control's origin and is sized again when a tab goes in or the
 * control is resized. Painting and the area for the pages both start from FrameRect(), so they
 * agree.
 */
#include "ui/qt/TabControl.h"

#include "ui/qt/AccessibleFactory.h"

#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace zel {

TabControl::TabControl(QWidget* parent)
    : QWidget(parent)
    , bar(new QTabBar(this))
{
    bar->setDrawBase(false);
    // No tab stop: the tabs take the focus only when clicked.
    bar->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(bar);
    connect(bar, &QTabBar::currentChanged, this, &TabControl::SelChange);
    InstallAccessibleFactory();
}

void TabControl::InsertItem(int index, const QString& text)
{
    // Filling an empty bar changes its current tab, which the constructor's connection would pass
    // on as SelChange.
    const QSignalBlocker blocker(bar);
    bar->insertTab(index, text);
    bar->resize(bar->sizeHint());
    update();
}

int TabControl::GetCurSel() const
{
    return bar->currentIndex();
}

void TabControl::SetCurSel(int index)
{
    bar->setCurrentIndex(index);
}

QRect TabControl::DisplayRect() const
{
    // A control at (10, 20), 300 by 200, with a bar 25 high gives (10, 45), 300 by 175.
    return FrameRect().translated(pos());
}

QRect TabControl::FrameRect() const
{
    const int top = bar->sizeHint().height();
    return QRect(0, top, width(), height() - top);
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = FrameRect();
    frame.tabBarSize = bar->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent*)
{
    bar->resize(bar->sizeHint());
}

} // namespace zel
