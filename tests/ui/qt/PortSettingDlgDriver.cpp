/*
 * Drives one port settings dialog for a test: it can wait for the lists, open the dialog, send
 * keys and compare the outcome with what was expected. The constructor swaps in a message hook and
 * keeps the former one, which the destructor puts back. A signal spy on finished records how the
 * dialog ended, and StillOpen, Result and ExpectAccepted read it.
 */
#include "tests/ui/qt/PortSettingDlgDriver.h"

#include "tests/ui/qt/GuardedExec.h"
#include "tests/ui/qt/KeyInput.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/TranslatedText.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

testing::AssertionResult ListsRead(const CPortSettingDlg& dialog)
{
    // qWaitFor keeps processing events while it waits, so the dialog can take in its lists during
    // that time.
    if (QTest::qWaitFor([&] { return dialog.ListsRead(); }, kWindowWaitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the dialog has not read its lists within " << kWindowWaitMs << " ms";
}

std::unique_ptr<CPortSettingDlg> PortSettingsRead(QWidget* parent, DestinationSources sources)
{
    auto dialog = std::make_unique<CPortSettingDlg>(parent, std::move(sources));
    // Not fatal, so the caller gets a dialog even when its lists came too late.
    EXPECT_TRUE(ListsRead(*dialog));
    return dialog;
}

// The spy is set up before the dialog can be opened, so no ending is missed. With readFirst false
// a test can act while the lists are still being read.
PortSettingDlgDriver::PortSettingDlgDriver(DestinationSources sources, bool readFirst)
    : dialog(nullptr, std::move(sources))
    , shownBefore(MessageBox::SetHook([this](const Message& message) { messages << Translated(message.text); }))
    , finished(&dialog, &QDialog::finished)
{
    if (readFirst) {
        EXPECT_TRUE(ListsRead(dialog));
    }
}

PortSettingDlgDriver::~PortSettingDlgDriver()
{
    MessageBox::SetHook(shownBefore);
}

testing::AssertionResult PortSettingDlgDriver::Open()
{
    // open() returns at once, unlike exec(), so the test goes on while the dialog is up.
    dialog.open();
    return Activated(dialog);
}

int PortSettingDlgDriver::Exec(const std::function<void()>& interaction)
{
    return GuardedExec(dialog, interaction);
}

QStringList PortSettingDlgDriver::Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

void PortSettingDlgDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    PressOn(dialog, key, modifiers);
}

void PortSettingDlgDriver::TabTo(QWidget* target)
{
    ASSERT_TRUE(zel::test::TabTo(dialog, target)) << "Tab does not reach " << target->objectName().toStdString();
}

void PortSettingDlgDriver::ChooseWithKeys(QComboBox* list, int index)
{
    ASSERT_TRUE(zel::test::ChooseWithKeys(dialog, *list, index)) << "cannot choose item " << index << " of "
                                                        << list->objectName().toStdString();
}

bool PortSettingDlgDriver::StillOpen() const
{
    // Both are asked, since a dialog may be hidden without having finished.
    return dialog.isVisible() && finished.isEmpty();
}

int PortSettingDlgDriver::Result() const
{
    EXPECT_LE(finished.count(), 1) << "the dialog ended more than once";
    // The result is the first argument of the first recorded signal. A dialog that has not ended
    // gives -1, which differs from both Rejected (0) and Accepted (1).
    return finished.isEmpty() ? -1 : finished.first().first().toInt();
}

void PortSettingDlgDriver::ExpectAccepted(const QString& name, int directToPort) const
{
    EXPECT_EQ(Result(), QDialog::Accepted);
    EXPECT_EQ(dialog.name, name);
    EXPECT_EQ(dialog.directToPort, directToPort);
}

} // namespace zel::test
