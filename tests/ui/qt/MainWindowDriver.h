// Drives the main window as a person would: keys to the focus widget,
// mouse clicks, modal dialogs answered from inside their own loops. The
// messages the window shows are recorded instead of waiting for a click.
#pragma once

#include "ui/qt/CPortSettingDlg.h"
#include "ui/qt/CZelIpSettingDlg.h"

#include "output/CPrintOut.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class QTabBar;

namespace zel::test {

class MainWindowDriver {
public:
    explicit MainWindowDriver(DestinationSources sources);
    ~MainWindowDriver();
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    // Shows the window without blocking and activates it.
    [[nodiscard]] testing::AssertionResult Open();
    // Makes the window active again, as a window manager does when a
    // dialog above it closes; the offscreen platform does not.
    [[nodiscard]] testing::AssertionResult Activate();

    // Runs the window modally, as the program does, with interaction run
    // inside its loop. A window still open after kModalGuardMs is rejected and the
    // test fails.
    int Exec(const std::function<void()>& interaction);

    QTabBar* Tabs() const;
    QString OutputType() const;
    QString OutputName() const;

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Characters one by one, each as a key press with its text.
    void Type(const std::string& text);
    void ClickTab(int index);

    // Presses "Setting..." and runs interaction on the port settings dialog.
    // False when the dialog never opened.
    bool RunSetting(const std::function<void(CPortSettingDlg& dialog)>& interaction);
    // Through "Setting...": the named port (directToPort 1) or printer (0),
    // picked with the keys and confirmed with Enter.
    void ChooseDestination(int directToPort, const QString& name);

    // Every message the window has shown so far, in order, and the detail
    // under each (empty for none).
    QStringList messages;
    QStringList details;
    // Runs inside each message, while it would be on screen.
    std::function<void(const QString& text)> onMessage;

    CPrintOut writer;
    CZelIpSettingDlg window;
    const CZelIpSettingDlg::Controls& controls = window.controls;
};

} // namespace zel::test
