// Drives a port settings dialog as a person would, with keys to the focus
// widget and mouse clicks, and reads how the dialog ended.
#pragma once

#include "ui/qt/CPortSettingDlg.h"
#include "ui/qt/MessageBox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QComboBox;

namespace zel::test {

// Waits until dialog has read both lists, as a person would before choosing.
[[nodiscard]] testing::AssertionResult ListsRead(const CPortSettingDlg& dialog);

// A port settings dialog that has read both lists.
std::unique_ptr<CPortSettingDlg> PortSettingsRead(QWidget* parent, DestinationSources sources);

class PortSettingDlgDriver {
public:
    // The dialog has read both lists when this returns, unless told not to
    // wait for them.
    explicit PortSettingDlgDriver(DestinationSources sources = DefaultDestinationSources(), bool readFirst = true);
    ~PortSettingDlgDriver();
    PortSettingDlgDriver(const PortSettingDlgDriver&) = delete;
    PortSettingDlgDriver& operator=(const PortSettingDlgDriver&) = delete;

    // Shows the dialog without blocking, as open() does, and activates it.
    [[nodiscard]] testing::AssertionResult Open();

    // Runs the dialog modally, as the main window does, with interaction
    // run inside its loop. A dialog still open after kModalGuardMs is rejected and
    // the test fails, so that a fault cannot hang the test.
    int Exec(const std::function<void()>& interaction);

    static QStringList Items(const QComboBox& list);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void TabTo(QWidget* target);
    // Selects the list's item at index with Tab, Home and Down.
    void ChooseWithKeys(QComboBox* list, int index);

    bool StillOpen() const;
    // The one result the dialog ended with; -1 while it has not ended.
    int Result() const;
    void ExpectAccepted(const QString& name, int directToPort) const;

    // The texts of every message the dialog has shown so far, in order.
    QStringList messages;

    CPortSettingDlg dialog;
    const CPortSettingDlg::Controls& controls = dialog.controls;

private:
    // The messages go to whoever saw them before this driver.
    MessageBox::Hook shownBefore;
    QSignalSpy finished;
};

} // namespace zel::test
