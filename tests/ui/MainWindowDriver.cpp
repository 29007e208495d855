/*
 * Drives the main window with key and mouse events and records the messages it raises. The
 * constructor installs a message hook that points at this driver and the destructor clears it, so
 * two drivers should not be alive together. Open() has to come before typing, because keys go
 * through the window's native handle. A destination is chosen in the settings dialog, which a
 * NextModal watcher operates.
 */
#include "tests/ui/MainWindowDriver.h"

#include "tests/ui/GuardedExec.h"
#include "tests/ui/KeyInput.h"
#include "tests/ui/NextModal.h"
#include "tests/ui/WindowWaits.h"

#include "ui/MessageBox.h"
#include "ui/TabControl.h"

#include "res/ResourceIds.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

MainWindowDriver::MainWindowDriver(DestinationSources sources)
    : window(std::move(sources))
{
    MessageBox::SetHook([this](const QString& text) {
        // Recorded first, so that onMessage already finds the text in the list.
        messages << text;
        if (onMessage)
            onMessage(text);
    });
}

MainWindowDriver::~MainWindowDriver()
{
    // The hook captures this, so it must not outlive the driver.
    MessageBox::SetHook({});
}

testing::AssertionResult MainWindowDriver::Open()
{
    window.show();
    return Activate();
}

testing::AssertionResult MainWindowDriver::Activate()
{
    return Activated(window);
}

int MainWindowDriver::Exec(const std::function<void()>& interaction)
{
    return GuardedExec(window, interaction);
}

QTabBar* MainWindowDriver::Tabs() const
{
    return Control<TabControl>(IDC_TAB)->TabBar();
}

QString MainWindowDriver::OutputType() const
{
    return Control<QLabel>(IDC_OUTPUT_TYPE)->text();
}

QString MainWindowDriver::OutputName() const
{
    return Control<QLabel>(IDC_OUTPUT_NAME)->text();
}

void MainWindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    PressOn(window, key, modifiers);
}

void MainWindowDriver::Type(const std::string& text)
{
    for (const char c : text)
        QTest::keyClick(window.windowHandle(), c);
}

void MainWindowDriver::Click(QWidget* widget)
{
    // Near the left edge: a radio button or check box reacts there too.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

void MainWindowDriver::ClickTab(int index)
{
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center());
}

bool MainWindowDriver::RunSetting(const std::function<void(QWidget& dialog)>& interaction)
{
    // The watcher must exist before the click, because its timer runs the interaction while the
    // dialog is up.
    const NextModal setting("CPortSettingDlg", interaction);
    Click(IDC_SETTING);
    EXPECT_TRUE(Activate()) << "after \"Setting...\"";
    return setting.Seen();
}

void MainWindowDriver::ChooseDestination(int directToPort, const QString& name)
{
    const bool opened = RunSetting([&](QWidget& dialog) {
        if (!directToPort)
            Click(DialogBuilder::Control(dialog, IDC_PRINTER_DRIVER));
        auto* list = DialogBuilder::Control<QComboBox>(dialog, directToPort ? IDC_PORT_LIST : IDC_PRINTER_LIST);
        const int index = list->findText(name);
        // findText gives -1 for a name not in the list. The dialog is rejected here, as it would
        // otherwise stay open until the watcher's guard closes it after 10 seconds.
        if (index < 0 || !ChooseWithKeys(dialog, *list, index)) {
            ADD_FAILURE() << "cannot pick " << name.toStdString();
            qobject_cast<QDialog*>(&dialog)->reject();
            return;
        }
        PressOn(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(opened) << "\"Setting...\" opened no dialog";
}
