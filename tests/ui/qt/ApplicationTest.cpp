// The application object: it owns Qt's application, so this test has a
// main of its own that creates it instead of a plain QApplication.
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/QtPrinters.h"

#include "ui/qt/CZelIpSettingApp.h"

#include <QTest>

#include <gtest/gtest.h>

using zel::test::NextModal;

namespace {

// Points at the local object in main, which sets it before RUN_ALL_TESTS, so it is valid only
// while the tests run.
CZelIpSettingApp* application = nullptr;

TEST(ZelIpSettingApp, RunsTheMainWindowModallyAndEndsWithIt)
{
    QString caption;
    bool modal = false;
    bool iconShown = false;
    // The state is copied into locals while the window is open, because the checks come after
    // InitInstance has returned, when no top-level widget is left to ask.
    const NextModal mainWindow("CZelIpSettingDlg", [&](QWidget& window) {
        caption = window.windowTitle();
        modal = window.isModal();
        iconShown = !window.windowIcon().pixmap(32).isNull();
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    });

    EXPECT_FALSE(application->InitInstance());
    ASSERT_TRUE(mainWindow.Seen());
    EXPECT_EQ(caption, "Setting for ZEL-Series Printer");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(iconShown);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QCoreApplication::organizationName(), "Velmaro");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.1");
    EXPECT_EQ(QApplication::topLevelWidgets().count(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this must
    // come first. A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CZelIpSettingApp app(argc, argv);
    application = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
