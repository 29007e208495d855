#include "ui/CPortSettingDlg.h"
#include "ui/DialogBuilder.h"

#include "res/ResourceIds.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

DestinationList Listed(std::vector<std::string> names)
{
    return {true, std::move(names), {}};
}

DestinationList Failed()
{
    return {false, {}, "the print server did not answer"};
}

DestinationSources Sources(DestinationList ports, DestinationList printers)
{
    return {[ports] { return ports; }, [printers] { return printers; }};
}

// Deliberately out of order: the lists must sort them.
const DestinationList kPorts = Listed({"/dev/ttyUSB0", "/dev/lp0", "/dev/usb/lp0", "/dev/ttyS1"});
const DestinationList kPrinters = Listed({"Zel_Office", "braille", "Aardvark"});
const QStringList kSortedPorts{"/dev/lp0", "/dev/ttyS1", "/dev/ttyUSB0", "/dev/usb/lp0"};
const QStringList kSortedPrinters{"Aardvark", "braille", "Zel_Office"};

QRadioButton* DirectPort(const QWidget& dialog)
{
    return DialogBuilder::Control<QRadioButton>(dialog, IDC_DIRECT_PORT);
}

QRadioButton* PrinterDriver(const QWidget& dialog)
{
    return DialogBuilder::Control<QRadioButton>(dialog, IDC_PRINTER_DRIVER);
}

QComboBox* PortList(const QWidget& dialog)
{
    return DialogBuilder::Control<QComboBox>(dialog, IDC_PORT_LIST);
}

QComboBox* PrinterList(const QWidget& dialog)
{
    return DialogBuilder::Control<QComboBox>(dialog, IDC_PRINTER_LIST);
}

QPushButton* Button(const QWidget& dialog, int id)
{
    return DialogBuilder::Control<QPushButton>(dialog, id);
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Keys go where a person's would: to the widget that has the focus.
void Press(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(dialog.windowHandle(), key, modifiers);
}

void TabTo(QWidget& dialog, QWidget* target)
{
    for (int i = 0; i < 6 && QApplication::focusWidget() != target; ++i)
        Press(dialog, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target) << "Tab does not reach " << target->objectName().toStdString();
}

// Selects the list's item at index with the keyboard, as a person would.
void ChooseWithKeys(QWidget& dialog, QComboBox* list, int index)
{
    TabTo(dialog, list);
    Press(dialog, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        Press(dialog, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), index);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A dialog opened as the main window opens it, but without blocking: the
// test drives it and reads how it ended.
class OpenDialog {
public:
    explicit OpenDialog(DestinationSources sources)
        : dialog(nullptr, std::move(sources))
        , finished(&dialog, &QDialog::finished)
    {
        dialog.open();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    bool StillOpen() const { return dialog.isVisible() && finished.isEmpty(); }

    void ExpectAccepted(const QString& name, int directToPort) const
    {
        EXPECT_EQ(Result(), QDialog::Accepted);
        EXPECT_EQ(dialog.name, name);
        EXPECT_EQ(dialog.directToPort, directToPort);
    }

    // The one result the dialog ended with.
    int Result() const
    {
        EXPECT_EQ(finished.count(), 1);
        return finished.isEmpty() ? -1 : finished.first().first().toInt();
    }

    CPortSettingDlg dialog;
    QSignalSpy finished;
};

struct OpeningCase {
    const char* what;
    DestinationList ports;
    DestinationList printers;
    bool portMode;
    QStringList portItems;
    QStringList printerItems;
};

TEST(PortSettingDlg, OpensInTheModeTheEnumerationsAllow)
{
    const OpeningCase cases[] = {
        {"ports and printers", kPorts, kPrinters, true, kSortedPorts, kSortedPrinters},
        {"printers failing", kPorts, Failed(), true, kSortedPorts, {}},
        {"no printers", kPorts, Listed({}), true, kSortedPorts, {}},
        {"no ports", Listed({}), kPrinters, false, {}, kSortedPrinters},
        {"ports failing", Failed(), kPrinters, false, {}, kSortedPrinters},
        {"both failing", Failed(), Failed(), false, {}, {}},
        {"ports found in part", {false, {"/dev/ttyS1", "/dev/lp0"}, "cannot list /dev/usb"}, kPrinters, true,
         {"/dev/lp0", "/dev/ttyS1"}, kSortedPrinters},
        {"printers found in part", kPorts, {false, {"braille"}, "the print server stopped answering"}, true,
         kSortedPorts, {"braille"}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog open(Sources(c.ports, c.printers));
        const QWidget& dialog = open.dialog;

        EXPECT_EQ(DirectPort(dialog)->isChecked(), c.portMode);
        EXPECT_FALSE(PrinterDriver(dialog)->isChecked());
        EXPECT_TRUE(PortList(dialog)->isEnabled());
        // Only Port mode disables the printer list; without ports both stay usable.
        EXPECT_EQ(PrinterList(dialog)->isEnabled(), !c.portMode);
        EXPECT_EQ(Items(*PortList(dialog)), c.portItems);
        EXPECT_EQ(Items(*PrinterList(dialog)), c.printerItems);
        EXPECT_EQ(PortList(dialog)->currentIndex(), -1);
        EXPECT_EQ(PrinterList(dialog)->currentIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), Button(dialog, IDOK));
    }
}

TEST(PortSettingDlg, OkOrEnterWithNothingSelectedKeepsTheDialogOpen)
{
    const std::pair<const char*, std::function<void(QWidget&)>> confirmations[] = {
        {"OK clicked", [](QWidget& dialog) { Click(Button(dialog, IDOK)); }},
        {"Enter", [](QWidget& dialog) { Press(dialog, Qt::Key_Return); }},
        {"keypad Enter", [](QWidget& dialog) { Press(dialog, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Enter in the port list",
         [](QWidget& dialog) {
             TabTo(dialog, PortList(dialog));
             Press(dialog, Qt::Key_Return);
         }},
    };
    for (const auto& [what, confirm] : confirmations) {
        SCOPED_TRACE(what);
        OpenDialog open(Sources(kPorts, kPrinters));
        confirm(open.dialog);

        EXPECT_TRUE(open.StillOpen());
        EXPECT_TRUE(open.dialog.name.isEmpty());
        EXPECT_EQ(open.dialog.directToPort, 1);
    }
}

TEST(PortSettingDlg, PortChosenWithKeysComesBackExactlyAsListed)
{
    const std::pair<const char*, std::function<void(QWidget&)>> confirmations[] = {
        {"Enter in the list", [](QWidget& dialog) { Press(dialog, Qt::Key_Return); }},
        {"OK clicked", [](QWidget& dialog) { Click(Button(dialog, IDOK)); }},
    };
    for (const auto& [what, confirm] : confirmations) {
        SCOPED_TRACE(what);
        OpenDialog open(Sources(kPorts, kPrinters));
        ChooseWithKeys(open.dialog, PortList(open.dialog), 2);
        confirm(open.dialog);

        open.ExpectAccepted("/dev/ttyUSB0", 1);
    }
}

TEST(PortSettingDlg, PortChosenFromThePopupIsAccepted)
{
    OpenDialog open(Sources(kPorts, kPrinters));
    QComboBox* ports = PortList(open.dialog);
    TabTo(open.dialog, ports);
    Press(open.dialog, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* popup = ports->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(1, 0)).center());
    ASSERT_EQ(ports->currentText(), "/dev/ttyS1");
    Click(Button(open.dialog, IDOK));

    open.ExpectAccepted("/dev/ttyS1", 1);
}

TEST(PortSettingDlg, PrinterChosenInPrinterModeGivesDirectToPortZero)
{
    OpenDialog open(Sources(kPorts, kPrinters));
    Click(PrinterDriver(open.dialog));
    EXPECT_FALSE(DirectPort(open.dialog)->isChecked());
    EXPECT_FALSE(PortList(open.dialog)->isEnabled());
    EXPECT_TRUE(PrinterList(open.dialog)->isEnabled());
    ChooseWithKeys(open.dialog, PrinterList(open.dialog), 1);
    Press(open.dialog, Qt::Key_Return);

    open.ExpectAccepted("braille", 0);
}

TEST(PortSettingDlg, PortSelectionCountsOnlyInPortMode)
{
    OpenDialog open(Sources(kPorts, kPrinters));
    ChooseWithKeys(open.dialog, PortList(open.dialog), 0);
    Click(PrinterDriver(open.dialog));
    Click(Button(open.dialog, IDOK));

    EXPECT_TRUE(open.StillOpen());
    EXPECT_TRUE(open.dialog.name.isEmpty());
    EXPECT_EQ(open.dialog.directToPort, 0);

    Click(DirectPort(open.dialog));
    Click(Button(open.dialog, IDOK));
    open.ExpectAccepted("/dev/lp0", 1);
}

TEST(PortSettingDlg, SwitchingModesKeepsBothSelections)
{
    OpenDialog open(Sources(kPorts, kPrinters));
    ChooseWithKeys(open.dialog, PortList(open.dialog), 3);
    Click(PrinterDriver(open.dialog));
    ChooseWithKeys(open.dialog, PrinterList(open.dialog), 2);
    Click(DirectPort(open.dialog));
    EXPECT_EQ(PortList(open.dialog)->currentText(), "/dev/usb/lp0");
    EXPECT_EQ(PrinterList(open.dialog)->currentText(), "Zel_Office");
    Click(PrinterDriver(open.dialog));
    Click(Button(open.dialog, IDOK));

    open.ExpectAccepted("Zel_Office", 0);
}

TEST(PortSettingDlg, CancelEscapeAndCloseBoxRejectAfterAChoice)
{
    const std::pair<const char*, std::function<void(QWidget&)>> endings[] = {
        {"Cancel clicked", [](QWidget& dialog) { Click(Button(dialog, IDCANCEL)); }},
        {"Escape in the list", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); }},
        {"Escape on OK",
         [](QWidget& dialog) {
             TabTo(dialog, Button(dialog, IDOK));
             Press(dialog, Qt::Key_Escape);
         }},
        {"close box", [](QWidget& dialog) { dialog.windowHandle()->close(); }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        OpenDialog open(Sources(kPorts, kPrinters));
        ChooseWithKeys(open.dialog, PortList(open.dialog), 1);
        end(open.dialog);

        EXPECT_EQ(open.Result(), QDialog::Rejected);
        EXPECT_FALSE(open.dialog.isVisible());
        EXPECT_TRUE(open.dialog.name.isEmpty());
    }
}

TEST(PortSettingDlg, WithoutPortsOkTakesThePrinterList)
{
    for (const DestinationList& ports : {Listed({}), Failed()}) {
        SCOPED_TRACE(ports.ok ? "no ports" : "ports failing");
        OpenDialog open(Sources(ports, kPrinters));
        ChooseWithKeys(open.dialog, PrinterList(open.dialog), 0);
        Click(Button(open.dialog, IDOK));

        open.ExpectAccepted("Aardvark", 0);
    }
}

TEST(PortSettingDlg, WithoutPortsDirectPortLeavesNothingToTake)
{
    OpenDialog open(Sources(Listed({}), kPrinters));
    ChooseWithKeys(open.dialog, PrinterList(open.dialog), 0);
    Click(DirectPort(open.dialog));
    EXPECT_FALSE(PrinterList(open.dialog)->isEnabled());
    Click(Button(open.dialog, IDOK));

    EXPECT_TRUE(open.StillOpen());
    EXPECT_EQ(open.dialog.directToPort, 1);
}

TEST(PortSettingDlg, LongOrNonAsciiNamesComeBackWhole)
{
    const std::string longName = "Braille printer on the second floor, " + std::string(100, 'x') + " (ZEL-B)";
    ASSERT_GT(longName.size(), 99u);
    const std::pair<std::string, QString> names[] = {
        {longName, QString::fromLatin1(longName.c_str())},
        {"B\xc3\xbcro_Punktschrift", QString::fromUtf16(u"Büro_Punktschrift")},
    };
    for (const auto& [listed, expected] : names) {
        SCOPED_TRACE(listed);
        OpenDialog open(Sources(kPorts, Listed({listed})));
        Click(PrinterDriver(open.dialog));
        ChooseWithKeys(open.dialog, PrinterList(open.dialog), 0);
        Click(Button(open.dialog, IDOK));

        open.ExpectAccepted(expected, 0);
    }
}

TEST(PortSettingDlg, ScreenReadersHearEachControlsName)
{
    CPortSettingDlg dialog(nullptr, Sources(kPorts, kPrinters));
    const std::pair<QWidget*, QString> spoken[] = {
        {Button(dialog, IDOK), "OK"},
        {Button(dialog, IDCANCEL), "Cancel"},
        {DirectPort(dialog), "Output directly to port"},
        {PrinterDriver(dialog), "Output to printer driver"},
        {PortList(dialog), "Output directly to port"},
        {PrinterList(dialog), "Output to printer driver"},
    };
    for (const auto& [widget, name] : spoken) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(DirectPort(dialog)->text(), "Output directly to port :");
    EXPECT_EQ(PrinterDriver(dialog)->text(), "Output to printer driver :");
}

// Runs the dialog modally, as the main window does, with the interaction
// scheduled inside its loop. A dialog still open after the guard's time is
// rejected, so that a fault fails the test instead of hanging it.
int ExecWith(CPortSettingDlg& dialog, const std::function<void()>& interaction)
{
    QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        if (QTest::qWaitForWindowActive(&dialog))
            interaction();
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        timedOut = true;
        dialog.reject();
    });
    guard.start(10'000);
    const int result = dialog.exec();
    EXPECT_FALSE(timedOut) << "the dialog was still open after 10 s";
    return result;
}

TEST(PortSettingDlg, ExecReturnsAcceptedOnceAPortIsChosen)
{
    CPortSettingDlg dialog(nullptr, Sources(kPorts, kPrinters));
    const int result = ExecWith(dialog, [&] {
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        ChooseWithKeys(dialog, PortList(dialog), 1);
        Press(dialog, Qt::Key_Return);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.name, "/dev/ttyS1");
    EXPECT_EQ(dialog.directToPort, 1);
}

} // namespace
