// A message without the test hook: a real box on screen.
#include "tests/ui/NextModal.h"
#include "tests/ui/QtPrinters.h"

#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(MessageBox, ShowsAWarningWithOneOkButtonAndTheApplicationsName)
{
    // A hook left set would take the message, and no box would appear.
    MessageBox::SetHook({});
    // The box is read while it is open and the values are checked after Show() returns. Most start
    // with a value the checks refuse, such as NoIcon or 0 buttons.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool ok = false;
    Qt::TextFormat format = Qt::AutoText;
    const NextModal box("QMessageBox", [&](QWidget& shown) {
        // The cast holds because NextModal calls the action only for a widget that inherits the
        // class named above.
        auto& messageBox = static_cast<QMessageBox&>(shown);
        title = messageBox.windowTitle();
        text = messageBox.text();
        icon = messageBox.icon();
        buttons = messageBox.buttons().size();
        ok = messageBox.button(QMessageBox::Ok) != nullptr;
        format = messageBox.textFormat();
        // Return presses the OK button, which closes the box.
        QTest::keyClick(messageBox.windowHandle(), Qt::Key_Return);
    });
    MessageBox::Show("failled");

    ASSERT_TRUE(box.Seen());
    EXPECT_EQ(title, QCoreApplication::applicationName());
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(text, "failled");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(ok);
    // A message may quote a destination's name: never read as markup.
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace

} // namespace zel::test
