/*
 * Works out a point inside the given widget and sends a left click there through QTest, after a
 * fatal assertion that the widget exists, which ends the helper but not the test that called it.
 */
#include "tests/ui/qt/MouseInput.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

void Click(QWidget* control)
{
    ASSERT_NE(control, nullptr) << "no control to click";
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

void ClickAfterText(QLineEdit* field)
{
    ASSERT_NE(field, nullptr) << "no field to click";
    // In a field 100 pixels wide this clicks at x = 97.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
}

void ClickTab(QTabBar* tabs, int index)
{
    ASSERT_NE(tabs, nullptr) << "no tabs to click";
    ASSERT_LT(index, tabs->count()) << "no tab " << index;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

} // namespace zel::test
