/*
 * Drives the port settings dialog with keys and clicks, and reads its result from a spy on the
 * finished signal. Open() returns while the dialog is up, so a test can go on step by step,
 * whereas Exec() blocks until it ends and runs the interaction meanwhile. The control getters look
 * widgets up by resource id on each call.
 */
#include "tests/ui/PortSettingDlgDriver.h"

#include "tests/ui/GuardedExec.h"
#include "tests/ui/KeyInput.h"
#include "tests/ui/WindowWaits.h"

#include "ui/DialogBuilder.h"

#include "res/ResourceIds.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

PortSettingDlgDriver::PortSettingDlgDriver(DestinationSources sources)
    : dialog(nullptr, std::move(sources))
    , finished(&dialog, &QDialog::finished)
{
}

testing::AssertionResult PortSettingDlgDriver::Open()
{
    // Unlike exec(), open() returns at once.
    dialog.open();
    return Activated(dialog);
}

int PortSettingDlgDriver::Exec(const std::function<void()>& interaction)
{
    return GuardedExec(dialog, interaction);
}

QRadioButton* PortSettingDlgDriver::DirectPort() const
{
    return DialogBuilder::Control<QRadioButton>(dialog, IDC_DIRECT_PORT);
}

QRadioButton* PortSettingDlgDriver::PrinterDriver() const
{
    return DialogBuilder::Control<QRadioButton>(dialog, IDC_PRINTER_DRIVER);
}

QComboBox* PortSettingDlgDriver::PortList() const
{
    return DialogBuilder::Control<QComboBox>(dialog, IDC_PORT_LIST);
}

QComboBox* PortSettingDlgDriver::PrinterList() const
{
    return DialogBuilder::Control<QComboBox>(dialog, IDC_PRINTER_LIST);
}

QPushButton* PortSettingDlgDriver::Button(int id) const
{
    return DialogBuilder::Control<QPushButton>(dialog, id);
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
    // The leading colons pick the free function; the plain name would find this method. A failed
    // assertion leaves only this method, and the calling test goes on.
    ASSERT_TRUE(::TabTo(dialog, target)) << "Tab does not reach " << target->objectName().toStdString();
}

void PortSettingDlgDriver::ChooseWithKeys(QComboBox* list, int index)
{
    ASSERT_TRUE(::ChooseWithKeys(dialog, *list, index)) << "cannot choose item " << index << " of "
                                                        << list->objectName().toStdString();
}

void PortSettingDlgDriver::Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool PortSettingDlgDriver::StillOpen() const
{
    // Both are needed: a dialog may be hidden without having finished, and finished is what
    // Result() reads.
    return dialog.isVisible() && finished.isEmpty();
}

int PortSettingDlgDriver::Result() const
{
    EXPECT_LE(finished.count(), 1) << "the dialog ended more than once";
    // -1 means not ended yet and differs from Rejected (0) and Accepted (1). Otherwise it is the
    // argument of the first finished signal.
    return finished.isEmpty() ? -1 : finished.first().first().toInt();
}

void PortSettingDlgDriver::ExpectAccepted(const QString& name, int directToPort) const
{
    // A dialog still open gives -1 here and fails too.
    EXPECT_EQ(Result(), QDialog::Accepted);
    EXPECT_EQ(dialog.name, name);
    EXPECT_EQ(dialog.directToPort, directToPort);
}
