// The windows as a screen reader reads them through Qt's accessibility
// interfaces: roles, names, caption relations, values and descriptions, and
// every action it can invoke doing what a click does.
#include "tests/ui/qt/ListedSources.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/OctetField.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/CAboutDlg.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"

#include "res/ResourceIds.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <memory>

namespace zel::test {

namespace {

// Qt owns and caches the interface, so callers must not delete it. The result is null for an
// object that has none.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Class and object name for a failure's trace, since the controls are visited in a loop.
std::string Describe(QWidget* widget)
{
    return widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString();
}

// Searches at any depth for the exact text, colon included. A failed search is recorded here and
// does not stop the test; the caller gets null.
QLabel* LabelWithText(const QWidget& window, const QString& text)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    ADD_FAILURE() << "no label " << text.toStdString();
    return nullptr;
}

// True if one of the control's labels is the caption. The relation is looked at in each pair as
// well, since a pair can carry other relations than the one asked for. The control must have an
// accessible interface, as its relations are read without a check.
bool HasLabel(QWidget* control, QWidget* caption)
{
    const auto labels = Accessible(control)->relations(QAccessible::Label);
    for (const auto& [label, relation] : labels) {
        if (label->object() == caption && relation == QAccessible::Label)
            return true;
    }
    return false;
}

// Every control of window that takes the focus has a role and a name, and
// the ones with a caption are labelled by it.
void ExpectReadable(QWidget& window, const std::map<QWidget*, QWidget*>& captions)
{
    // Counted so that a window in which no control was looked at fails instead of passing
    // unnoticed.
    int focusable = 0;
    // findChildren() also reaches widgets in windows of their own, such as a combo box's popup;
    // those are skipped by comparing window().
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A control that hands its focus on is read through the one it hands it to.
        if (control->focusPolicy() == Qt::NoFocus || control->window() != &window || control->focusProxy())
            continue;
        SCOPED_TRACE(Describe(control));
        ++focusable;
        QAccessibleInterface* iface = Accessible(control);
        // Ends this function for the controls still to come, but not the test that called it.
        ASSERT_NE(iface, nullptr);
        EXPECT_NE(iface->role(), QAccessible::NoRole);
        // Client is the role Qt gives a plain widget that it knows nothing more about, which would
        // tell a listener nothing.
        EXPECT_NE(iface->role(), QAccessible::Client);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        // A control that is not in the map is not checked for a caption; an empty map checks roles
        // and names alone.
        if (const auto caption = captions.find(control); caption != captions.end()) {
            EXPECT_TRUE(HasLabel(control, caption->second));
        }
    }
    EXPECT_GT(focusable, 0);
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(main.Open()); }

    CZelIpSettingDlg& Window() { return main.window; }

    // Two ports and two printers. The tests below count on /dev/ttyS0 and /dev/ttyUSB0 as port
    // rows 0 and 1.
    MainWindowDriver main{TwoOfEach()};
};

TEST_F(AccessibilityTest, MainWindowAndPagesHaveRolesNamesAndCaptions)
{
    const CTabIpSetting& ip = Window().ipPage;
    // The octet fields carry their row's caption in their names: a label
    // relation would make a screen reader say the row alone.
    ExpectReadable(Window(), {});
    // These two are checked one by one because the call above was given no captions.
    EXPECT_TRUE(HasLabel(main.controls.outputType, LabelWithText(Window(), "Type :")));
    EXPECT_TRUE(HasLabel(main.controls.outputName, LabelWithText(Window(), "Output :")));
    EXPECT_EQ(Accessible(ip.controls.useDhcp)->text(QAccessible::Name), "Use DHCP");
    // Steps through the resource IDs by number, so the IDs of the octet fields have to stay
    // consecutive from the first address octet to the last gateway octet.
    for (int id = IDC_IP_1; id <= IDC_GW_4; ++id)
        EXPECT_EQ(Accessible(OctetField(ip, id))->text(QAccessible::Description), "0 to 255") << id;
    EXPECT_EQ(Accessible(OctetField(ip, IDC_MASK_3))->text(QAccessible::Name), "netmask, octet 3");
}

// A screen reader finds an open menu under the program, and its entries
// under the menu; opened from the keyboard, the menu starts on an entry
// named without its mnemonic and shortcut, which is what it hears first.
TEST_F(AccessibilityTest, MenuOpenedByKeysIsFoundUnderTheProgramAndStartsOnANamedEntry)
{
    // Each entry says how to prepare the window and which name the menu has to start on. Typing a
    // digit first gives the field something to undo, so that Undo can be the starting entry.
    const std::tuple<const char*, std::function<void()>, QString> openings[] = {
        {"the window's menu", [] {}, "Close"},
        {"an octet field's menu, after a digit",
         [this] {
             OctetField(Window().ipPage, IDC_IP_1)->setFocus();
             main.Type("1");
         },
         "Undo"},
    };
    for (const auto& [what, prepare, entryName] : openings) {
        SCOPED_TRACE(what);
        // A variable of its own: clang before 16 cannot capture a structured binding.
        const auto& expectedName = entryName;
        ASSERT_TRUE(main.Activate());
        prepare();
        const NextModal menu("QMenu", [&](QWidget& popup) {
            QAccessibleInterface* list = Accessible(&popup);
            QAccessibleInterface* program = Accessible(qApp);
            EXPECT_EQ(list->role(), QAccessible::PopupMenu);
            // Parent and child are checked in both directions, because a reader can walk the tree
            // either way: going up from the menu leads to the program, and the program's child at
            // the menu's index is the menu again.
            EXPECT_EQ(list->parent(), program);
            EXPECT_EQ(program->child(program->indexOfChild(list)), list);
            QAction* active = static_cast<QMenu&>(popup).activeAction();
            ASSERT_NE(active, nullptr);
            QAccessibleInterface* entry = Accessible(active);
            EXPECT_EQ(entry->parent(), list);
            EXPECT_EQ(list->child(list->indexOfChild(entry)), entry);
            // The entry has to report the focus itself; being the menu's active action is not
            // enough for a reader that follows the focus.
            EXPECT_TRUE(entry->state().focused);
            EXPECT_EQ(entry->role(), QAccessible::MenuItem);
            EXPECT_EQ(entry->text(QAccessible::Name), expectedName);
            popup.close();
        });
        main.Press(Qt::Key_F10, Qt::ShiftModifier);
        // The window's menu has closed by now; a field's opens without
        // waiting for itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.Seen(); }));
    }
}

TEST_F(AccessibilityTest, TabRowIsNamedAndOffersTheTabsAlone)
{
    QAccessibleInterface* row = Accessible(main.Tabs());
    EXPECT_EQ(row->role(), QAccessible::PageTabList);
    EXPECT_EQ(row->text(QAccessible::Name), "Printer settings");
    // Two tabs make exactly two children, so the bar's scroll buttons must not be among them.
    ASSERT_EQ(row->childCount(), 2);
    const QString names[] = {"IPSetting", "Sound"};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* tab = row->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), names[i]);
        // The first tab is the one selected when the window opens.
        EXPECT_EQ(tab->state().selected, i == 0);
        EXPECT_EQ(tab->parent(), row);
        EXPECT_EQ(row->indexOfChild(tab), i);
        // Accessible rectangles are in screen coordinates, so the tab's centre is mapped to the
        // screen before the two are compared.
        EXPECT_EQ(tab->rect().center(), main.Tabs()->mapToGlobal(main.Tabs()->tabRect(i).center()));
    }
    main.ClickTab(1);
    // The row keeps its own name after the switch and does not take that of the chosen tab.
    EXPECT_EQ(row->text(QAccessible::Name), "Printer settings");
    EXPECT_TRUE(row->child(1)->state().selected);
    EXPECT_TRUE(row->child(1)->state().focused);
    // The focus is reported on the tab and not only on the row, so a reader hears which tab was
    // reached.
    EXPECT_EQ(row->focusChild(), row->child(1));
    // Each page carries the name of its tab, whether or not it is the page on show.
    EXPECT_EQ(Accessible(&Window().ipPage)->text(QAccessible::Name), "IPSetting");
    EXPECT_EQ(Accessible(&Window().soundPage)->text(QAccessible::Name), "Sound");
}

// Orca reads a field's line by its runs of text attributes: an empty run
// for each character (Qt's own line edit) made it read "300" as "30".
TEST_F(AccessibilityTest, OctetFieldTextIsOneAttributeRunThatHoldsEveryCharacter)
{
    DigitLineEdit* field = OctetField(Window().ipPage, IDC_IP_1);
    field->setText("300");
    QAccessibleTextInterface* text = Accessible(field)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "300");
    for (int offset = 0; offset < 3; ++offset) {
        // Starting from -1 shows whether the call set the positions at all, since 0 is a valid
        // answer.
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), "") << offset;
        // The end is exclusive. Each of the offsets 0, 1 and 2 must give the same run from 0 to 3;
        // runs of a single character would give 0 to 1 for the first.
        EXPECT_EQ(std::pair(start, end), std::pair(0, 3)) << offset;
    }
    // With no text, offset 0 is already the end, and the run must be empty at 0 and not keep the
    // old length.
    field->clear();
    int start = -1;
    int end = -1;
    text->attributes(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 0));
}

// Where a screen reader's review shows each character, and which one a
// point on the screen is.
TEST_F(AccessibilityTest, OctetFieldCharactersAreWhereTheyAreDrawn)
{
    DigitLineEdit* field = OctetField(Window().ipPage, IDC_IP_1);
    field->setText("255");
    // Puts the cursor between the 2 and the first 5, so the positions are tested with it in the
    // middle of the text.
    field->setCursorPosition(1);
    QAccessibleTextInterface* text = Accessible(field)->textInterface();
    // The field's area on the screen, the coordinates in which the characters are reported.
    const QRect inside(field->mapToGlobal(QPoint(0, 0)), field->size());
    // Carries the right edge of the previous character, so the loop also proves that the
    // characters run from left to right.
    int right = inside.left();
    for (int offset = 0; offset < 3; ++offset) {
        SCOPED_TRACE(offset);
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(inside.contains(character)) << character.x() << "," << character.y();
        // QRect::right() is the last column inside the rectangle: a character at 10 that is 7 wide
        // ends at 16. The next may start at 16 or later, which tolerates an overlap of one column.
        EXPECT_GE(character.left(), right);
        EXPECT_GT(character.width(), 0);
        right = character.right();
        // Asks the reverse question for a point one pixel in from the left edge at mid-height,
        // clear of the border with the character before.
        EXPECT_EQ(text->offsetAtPoint(character.topLeft() + QPoint(1, character.height() / 2)), offset);
    }
    // "255" has the offsets 0 to 2, so 3 is past the last character and has no rectangle.
    EXPECT_TRUE(text->characterRect(3).isNull());
}

TEST_F(AccessibilityTest, SettingDescribesTheChosenDestination)
{
    // 0 stands for the printer driver, as the description expected below shows.
    main.ChooseDestination(0, "Zel");
    EXPECT_EQ(Accessible(main.controls.setting)->text(QAccessible::Description), "Output to printer driver: Zel");
    // The name here is the text on show; what it is about comes from the "Output :" label related
    // to it.
    EXPECT_EQ(Accessible(main.controls.outputName)->text(QAccessible::Name), "Zel");
}

TEST_F(AccessibilityTest, PortListsKeepTheirCaptionAsNameWithTheChoiceAsValue)
{
    PortSettingDlgDriver port(TwoOfEach());
    ASSERT_TRUE(port.Open());
    const auto& c = port.controls;
    // In this dialog the radio buttons serve as the lists' captions, so they are given as the
    // labels to look for.
    ExpectReadable(port.dialog, {{c.portList, c.directPort}, {c.printerList, c.printerDriver}});
    EXPECT_EQ(Accessible(c.directPort)->text(QAccessible::Name), "Output directly to port");
    EXPECT_EQ(Accessible(c.printerDriver)->text(QAccessible::Name), "Output to printer driver");
    port.ChooseWithKeys(c.portList, 1);
    QAccessibleInterface* list = Accessible(c.portList);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    // Choosing a port must change only the value. If the choice took the place of the name, a
    // listener would no longer hear which list this is.
    EXPECT_EQ(list->text(QAccessible::Name), "Output directly to port");
    EXPECT_EQ(list->text(QAccessible::Value), "/dev/ttyUSB0");
    EXPECT_EQ(Accessible(c.printerList)->text(QAccessible::Name), "Output to printer driver");
    // No printer was chosen, and the value says so by being empty.
    EXPECT_EQ(Accessible(c.printerList)->text(QAccessible::Value), "");
}

TEST_F(AccessibilityTest, AboutBoxAndMessageBoxHaveNamedControlsAndIcons)
{
    // Shown with show() and not exec(), so the checks can follow one another without a nested
    // event loop.
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(Activated(about));
    ExpectReadable(about, {});
    QLabel* icon = about.findChild<QLabel*>("IDR_MAINFRAME");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Accessible(icon)->role(), QAccessible::Graphic);
    EXPECT_EQ(Accessible(icon)->text(QAccessible::Name), "ZelIpSetting");
    about.close();

    // With no hook set, Show puts up a real message box, which this test needs to look at.
    MessageBox::SetHook({});
    // Waits before Show is called, because the box is inspected and accepted while that call is
    // still running.
    const NextModal box("QMessageBox", [](QWidget& modal) {
        ExpectReadable(modal, {});
        bool namedIcon = false;
        // Only labels that hold a picture are considered; the label with the message text is
        // passed over.
        for (QLabel* label : modal.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                namedIcon = Accessible(label)->text(QAccessible::Name) == "Warning";
        }
        EXPECT_TRUE(namedIcon);
        static_cast<QMessageBox&>(modal).accept();
    });
    MessageBox::Show({Wording::Verbatim("failled")});
    EXPECT_TRUE(box.Seen());
}

// What a click on a control does, checked after a screen reader's action.
struct ActionCase {
    const char* what;
    std::function<QObject*(MainWindowDriver&)> prepare; // the control (or tab row), window as at start
    int tab;                                              // for the tab row: which tab; else -1
    std::function<void(MainWindowDriver&)> expectClickEffect;
};

// Has no SetUp: the tests call Restart whenever they need an untouched window, several times
// within one case.
class MainWindowActionTest : public ::testing::Test {
protected:
    void Restart()
    {
        // Destroys the old window before the new one is built. Assigning alone would have both
        // alive for a moment, since the new driver is made first.
        driver.reset();
        driver = std::make_unique<MainWindowDriver>(TwoOfEach());
        // A failure leaves only Restart, so the callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        ASSERT_TRUE(driver->Open());
    }

    std::unique_ptr<MainWindowDriver> driver;
};

// A tab is no widget but a child of the tab row's interface: a negative number means the control
// itself, 0 or more the tab with that index.
QAccessibleInterface* Target(QObject* control, int tab)
{
    QAccessibleInterface* iface = Accessible(control);
    return tab < 0 ? iface : iface->child(tab);
}

// Qt presses a push button for a screen reader as a click shown on screen:
// down at once, clicked when it comes up again.
void DoAction(QObject* control, int tab, const QString& name)
{
    Target(control, tab)->actionInterface()->doAction(name);
    // Null for the tab row, in which case the wait below ends at once. For a button the control
    // must still exist when its click has been handled, because it is read again there.
    auto* button = qobject_cast<QAbstractButton*>(control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button || !button->isDown(); }, kWindowWaitMs))
        << "the button stayed down";
}

TEST_F(MainWindowActionTest, EveryActionOfAButtonTabOrBoxDoesWhatAClickDoes)
{
    using D = MainWindowDriver;
    const auto noDestination = [](D& d) {
        // The whole list is compared, so an action that clicked twice and left two messages would
        // fail too.
        EXPECT_EQ(d.messages, QStringList{"Please select output destination."});
    };
    // Setting expects an empty output type because its dialog is always rejected in this test;
    // that the dialog appeared is checked separately. Cases that start on the Sound page switch to
    // it in their first function.
    const ActionCase cases[] = {
        {"Setting...", [](D& d) -> QObject* { return d.controls.setting; }, -1,
         [](D& d) { EXPECT_EQ(d.OutputType(), ""); }},
        {"Set", [](D& d) -> QObject* { return d.controls.set; }, -1, noDestination},
        {"Display", [](D& d) -> QObject* { return d.controls.display; }, -1, noDestination},
        {"Sound tab", [](D& d) -> QObject* { return d.Tabs(); }, 1,
         [](D& d) {
             EXPECT_TRUE(d.window.soundPage.isVisible());
             EXPECT_FALSE(d.window.ipPage.isVisible());
             EXPECT_FALSE(d.controls.display->isEnabled());
         }},
        {"IPSetting tab from Sound",
         [](D& d) -> QObject* {
             d.ClickTab(1);
             return d.Tabs();
         },
         0,
         [](D& d) {
             EXPECT_TRUE(d.window.ipPage.isVisible());
             EXPECT_TRUE(d.controls.display->isEnabled());
         }},
        {"Use DHCP", [](D& d) -> QObject* { return d.window.ipPage.controls.useDhcp; }, -1,
         [](D& d) {
             EXPECT_TRUE(d.window.ipPage.controls.useDhcp->isChecked());
             for (const DigitLineEdit* field : d.window.ipPage.controls.octets)
                 EXPECT_FALSE(field->isEnabled());
         }},
        {"Sound",
         [](D& d) -> QObject* {
             d.ClickTab(1);
             return d.window.soundPage.controls.sound;
         },
         -1,
         [](D& d) {
             EXPECT_TRUE(d.window.soundPage.controls.sound->isChecked());
             EXPECT_FALSE(d.window.soundPage.controls.buzzer->isChecked());
         }},
        {"Buzzer after Sound",
         [](D& d) -> QObject* {
             d.ClickTab(1);
             Click(d.window.soundPage.controls.sound);
             return d.window.soundPage.controls.buzzer;
         },
         -1,
         [](D& d) {
             EXPECT_TRUE(d.window.soundPage.controls.buzzer->isChecked());
             EXPECT_FALSE(d.window.soundPage.controls.sound->isChecked());
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        // This first window serves only to learn which actions are offered. The names are copied,
        // so they remain usable after it is replaced.
        QAccessibleActionInterface* actions = Target(c.prepare(*driver), c.tab)->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        ASSERT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            // Every action gets a new window, since the one before may have checked a box or
            // changed the page.
            ASSERT_NO_FATAL_FAILURE(Restart());
            QObject* control = c.prepare(*driver);
            // Waits in every case, not just for Setting, so that a dialog opened by another
            // control is noticed too. Rejecting it lets the action return.
            const NextModal dialog("CPortSettingDlg", [](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
            DoAction(control, c.tab, name);
            // Moving the focus is the one action that must not act as a click, so only the focus
            // is checked. For a tab the widget with the focus is the row.
            if (name == QAccessibleActionInterface::setFocusAction()) {
                EXPECT_EQ(QApplication::focusWidget(), control);
                continue;
            }
            // Made a std::string because comparing two character pointers would compare addresses
            // and not the text.
            EXPECT_EQ(dialog.Seen(), std::string(c.what) == "Setting...");
            c.expectClickEffect(*driver);
        }
        // The same effect from a real click, so that the table checks a click's.
        ASSERT_NO_FATAL_FAILURE(Restart());
        QObject* control = c.prepare(*driver);
        const NextModal dialog("CPortSettingDlg", [](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
        // A tab has no widget of its own to click, so it goes through the driver by index.
        if (c.tab >= 0)
            driver->ClickTab(c.tab);
        else
            Click(static_cast<QWidget*>(control));
        EXPECT_EQ(dialog.Seen(), std::string(c.what) == "Setting...");
        c.expectClickEffect(*driver);
    }
}

TEST_F(MainWindowActionTest, ExitPressedEndsTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Restart has already shown the window. It is hidden so that Exec can show it again as a modal
    // dialog.
    driver->window.hide();
    const int result = driver->Exec([&] {
        // Pressed from inside Exec, because it is the running dialog that the button has to end.
        DoAction(driver->controls.exit, -1, QAccessibleActionInterface::pressAction());
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

// Follows the pattern of the main window's test, with a new dialog for each action and one for the
// real click.
TEST(PortSettingActionTest, EveryActionOfItsButtonsDoesWhatAClickDoes)
{
    struct Case {
        const char* what;
        std::function<QWidget*(PortSettingDlgDriver&)> prepare;
        std::function<void(PortSettingDlgDriver&)> expect;
    };
    // OK with nothing chosen is expected to do more than stay open: it moves the focus to the port
    // list, where the choice is still to be made.
    const Case cases[] = {
        {"Output to printer driver", [](PortSettingDlgDriver& d) -> QWidget* { return d.controls.printerDriver; },
         [](PortSettingDlgDriver& d) {
             EXPECT_TRUE(d.controls.printerDriver->isChecked());
             EXPECT_TRUE(d.controls.printerList->isEnabled());
             EXPECT_FALSE(d.controls.portList->isEnabled());
         }},
        {"Output directly to port after printer",
         [](PortSettingDlgDriver& d) -> QWidget* {
             Click(d.controls.printerDriver);
             return d.controls.directPort;
         },
         [](PortSettingDlgDriver& d) {
             EXPECT_TRUE(d.controls.directPort->isChecked());
             EXPECT_TRUE(d.controls.portList->isEnabled());
             EXPECT_FALSE(d.controls.printerList->isEnabled());
         }},
        {"OK with a port chosen",
         [](PortSettingDlgDriver& d) -> QWidget* {
             d.ChooseWithKeys(d.controls.portList, 0);
             return d.controls.ok;
         },
         [](PortSettingDlgDriver& d) { d.ExpectAccepted("/dev/ttyS0", 1); }},
        {"OK with nothing chosen", [](PortSettingDlgDriver& d) -> QWidget* { return d.controls.ok; },
         [](PortSettingDlgDriver& d) {
             EXPECT_TRUE(d.StillOpen());
             EXPECT_EQ(QApplication::focusWidget(), d.controls.portList);
         }},
        {"Cancel", [](PortSettingDlgDriver& d) -> QWidget* { return d.controls.cancel; },
         [](PortSettingDlgDriver& d) { EXPECT_EQ(d.Result(), QDialog::Rejected); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A dialog used only to read the action names and gone when the lambda returns. The lambda
        // returns a value, so it uses EXPECT: ASSERT works only in functions that return nothing.
        const QStringList names = [&] {
            PortSettingDlgDriver d(TwoOfEach());
            EXPECT_TRUE(d.Open());
            return Accessible(c.prepare(d))->actionInterface()->actionNames();
        }();
        ASSERT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            PortSettingDlgDriver d(TwoOfEach());
            ASSERT_TRUE(d.Open());
            QWidget* control = c.prepare(d);
            DoAction(control, -1, name);
            // The focus action is checked for the focus alone, since what a click does must not
            // follow from it.
            if (name == QAccessibleActionInterface::setFocusAction())
                EXPECT_EQ(QApplication::focusWidget(), control);
            else
                c.expect(d);
        }
        // The same expectations after a real click, so an entry of the table that is wrong about
        // clicks fails here.
        PortSettingDlgDriver d(TwoOfEach());
        ASSERT_TRUE(d.Open());
        Click(c.prepare(d));
        c.expect(d);
    }
}

TEST(AboutActionTest, OkPressedClosesTheBox)
{
    CAboutDlg about;
    // Read before the box is shown; the actions do not depend on it being visible.
    const QStringList names = Accessible(about.controls.ok)->actionInterface()->actionNames();
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::pressAction()));
    about.show();
    ASSERT_TRUE(Activated(about));
    // Returns once the button has come up again, by which time the click has closed the box.
    DoAction(about.controls.ok, -1, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(about.isVisible());
    // The box is a local variable and still exists after closing, so its result can be read
    // without exec().
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace

} // namespace zel::test
