/*
 * Forwards a test's actions to the shared helpers for keys, clicks, activation and guarded modal
 * loops, all aimed at the one window the driver owns. The constructor sets the message hook and
 * the destructor clears it, so the driver has to outlive the messages its test provokes. A test
 * shows the window with Open, or acts inside Exec, before it sends input. RunSetting answers the
 * settings dialog from within that dialog's loop, and ChooseDestination builds on it.
 */
#include "tests/ui/qt/MainWindowDriver.h"

#include "tests/ui/qt/GuardedExec.h"
#include "tests/ui/qt/KeyInput.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/MessageBox.h"
#include "ui/qt/TranslatedText.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/TabControl.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace zel::test {

MainWindowDriver::MainWindowDriver(DestinationSources sources)
    : window(writer, std::move(sources))
{
    // Both lists are filled before onMessage runs, so the callback already finds its own message
    // at their ends.
    MessageBox::SetHook([this](const Message& message) {
        messages << Translated(message.text);
        details << Translated(message.detail);
        if (onMessage)
            onMessage(messages.back());
    });
}

MainWindowDriver::~MainWindowDriver()
{
    // The hook holds a pointer to this driver and must not outlive it.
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
    return controls.tab->TabBar();
}

QString MainWindowDriver::OutputType() const
{
    return controls.outputType->text();
}

QString MainWindowDriver::OutputName() const
{
    return controls.outputName->text();
}

void MainWindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    PressOn(window, key, modifiers);
}

void MainWindowDriver::Type(const std::string& text)
{
    TypeOn(window, text);
}

void MainWindowDriver::ClickTab(int index)
{
    // The qualified name is needed because the member function of the same name hides the free
    // one.
    zel::test::ClickTab(Tabs(), index);
}

bool MainWindowDriver::RunSetting(const std::function<void(CPortSettingDlg& dialog)>& interaction)
{
    // Has to exist before the click, which comes back only after the dialog has closed. The cast
    // relies on NextModal having checked the class name.
    const NextModal setting("CPortSettingDlg", [&](QWidget& modal) {
        auto& dialog = static_cast<CPortSettingDlg&>(modal);
        EXPECT_TRUE(ListsRead(dialog));
        interaction(dialog);
    });
    Click(controls.setting);
    EXPECT_TRUE(Activate()) << "after \"Setting...\"";
    return setting.Seen();
}

void MainWindowDriver::ChooseDestination(int directToPort, const QString& name)
{
    const bool opened = RunSetting([&](CPortSettingDlg& dialog) {
        if (!directToPort)
            Click(dialog.controls.printerDriver);
        SortedComboBox* list = directToPort ? dialog.controls.portList : dialog.controls.printerList;
        const int index = list->findText(name);
        // findText gives -1 for an unknown name. Rejecting the dialog then ends its loop at once,
        // instead of leaving it open until the guard closes it.
        if (index < 0 || !ChooseWithKeys(dialog, *list, index)) {
            ADD_FAILURE() << "cannot pick " << name.toStdString();
            dialog.reject();
            return;
        }
        PressOn(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(opened) << "\"Setting...\" opened no dialog";
}

} // namespace zel::test
