// A message without the test hook: a real box on screen.
#include "tests/ui/qt/LayoutChecks.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/QtPrinters.h"

#include "ui/qt/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// Show comes back only once the box has closed, so the callback copies what the box shows into
// locals, closes it with Enter, and the expectations follow afterwards.
TEST(MessageBox, ShowsAWarningWithOneOkButtonAndTheApplicationsNameInFull)
{
    // With a hook in place the message would go there and no box would open, so one set earlier is
    // cleared.
    MessageBox::SetHook({});
    QString title;
    QString text;
    // The starting values here and below differ from the expected ones, so a value that was never
    // read cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool ok = false;
    Qt::TextFormat format = Qt::AutoText;
    // Must be created before Show, whose own loop runs the polling timer.
    const NextModal box("QMessageBox", [&](QWidget& shown) {
        auto& messageBox = static_cast<QMessageBox&>(shown);
        title = messageBox.windowTitle();
        text = messageBox.text();
        icon = messageBox.icon();
        buttons = messageBox.buttons().size();
        ok = messageBox.button(QMessageBox::Ok) != nullptr;
        format = messageBox.textFormat();
        // The short text alone would leave the title cut off.
        ExpectTitleAndTextsShown(messageBox);
        // Sent to the native window rather than to a widget, so Enter takes the usual way to the
        // box's button. It comes last because it closes the box being read.
        QTest::keyClick(messageBox.windowHandle(), Qt::Key_Return);
    });
    MessageBox::Show({Wording::Verbatim("failled")});

    // Stops the test if no box came up, as the locals would then hold only their starting values.
    ASSERT_TRUE(box.Seen());
    EXPECT_EQ(title, QCoreApplication::applicationName());
    // An empty application name would equal an empty title, so the comparison above is not enough
    // by itself.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(text, "failled");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(ok);
    // A message may quote a destination's name: never read as markup.
    EXPECT_EQ(format, Qt::PlainText);
}

// Runs once for each kind of message, with a detail that contains a bold tag. The tag has to come
// back unchanged both from the box and from its accessible children, which shows that it was not
// taken as markup.
TEST(MessageBox, ShowsTheDetailUnderTheTextAsPlainTextForScreenReadersAndNamesItsIcon)
{
    MessageBox::SetHook({});
    struct Case {
        Message::Kind kind;
        QMessageBox::Icon icon;
        const char* iconName;
    };
    const Case cases[] = {{Message::Kind::Warning, QMessageBox::Warning, "Warning"},
                          {Message::Kind::Information, QMessageBox::Information, "Information"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconName);
        QString detail;
        Qt::TextFormat format = Qt::AutoText;
        QString iconName;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList heard;
        const NextModal box("QMessageBox", [&](QWidget& shown) {
            auto& messageBox = static_cast<QMessageBox&>(shown);
            detail = messageBox.informativeText();
            // A screen reader reads an alert's texts when it opens.
            const QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&messageBox);
            role = alert->role();
            // The alert's children stand for the widgets in the box, and their names are what gets
            // read aloud. They are collected without regard to order, since the test asks only
            // whether both texts are among them.
            for (int i = 0; i < alert->childCount(); ++i)
                heard << alert->child(i)->text(QAccessible::Name);
            icon = messageBox.icon();
            // These object names are the ones Qt gives the labels inside its message box. If a
            // label is not found, its local keeps the starting value and the expectation below
            // fails, with no null pointer followed.
            if (const auto* label = messageBox.findChild<QLabel*>("qt_msgbox_informativelabel"))
                format = label->textFormat();
            if (const auto* picture = messageBox.findChild<QLabel*>("qt_msgboxex_icon_label"))
                iconName = picture->accessibleName();
            QTest::keyClick(messageBox.windowHandle(), Qt::Key_Return);
        });
        MessageBox::Show({Wording::Verbatim("failled"), Wording::Verbatim("No printer \"<b>Zel</b>\"."), c.kind});

        // A failure here leaves the whole test, so the remaining kind is not tried.
        ASSERT_TRUE(box.Seen());
        EXPECT_EQ(detail, "No printer \"<b>Zel</b>\".");
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(iconName, c.iconName);
        EXPECT_EQ(role, QAccessible::AlertMessage);
        EXPECT_TRUE(heard.contains("failled")) << heard.join(" | ").toStdString();
        EXPECT_TRUE(heard.contains(detail)) << heard.join(" | ").toStdString();
    }
}

} // namespace

} // namespace zel::test
