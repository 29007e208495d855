// A row of tabs over a framed display area. The pages are not its
// children: their owner lays them over DisplayRect() and shows the page
// of the selected tab.
#pragma once

#include <QWidget>

class QTabBar;

namespace zel {

class TabControl : public QWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Inserting selects the first tab of an empty control, without SelChange.
    void InsertItem(int index, const QString& text);

    // The selected tab, or -1 when there is none.
    int GetCurSel() const;

    // Selects the tab of index as a click on it would.
    void SetCurSel(int index);

    // The area below the row of tabs, in the parent's coordinates.
    QRect DisplayRect() const;

    QTabBar* TabBar() const { return bar; }

signals:
    // The user selected another tab; the new selection is in place.
    void SelChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The framed area below the row of tabs, in the control's coordinates.
    QRect FrameRect() const;

    QTabBar* bar;
};

} // namespace zel
