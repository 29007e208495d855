// The keys that lead into every control besides the Tab order: tab
// switching, F6 into and out of the pages, mnemonics, arrows on the Sound
// page, and the sound of OK with nothing chosen.
#include "tests/ui/qt/KeyInput.h"
#include "tests/ui/qt/ListedSources.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/OctetField.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/SortedComboBox.h"

#include "res/ResourceIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zel::test {

namespace {

QWidget* Focus()
{
    return QApplication::focusWidget();
}

// For failure messages only: a null widget reads as nothing, and one without an object name gives
// its class name.
std::string NameOf(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// Opens a fresh main window for each test. Tests that run through a table call Restart again for
// each row, so that no focus, text or tab is carried over. They wrap it in
// ASSERT_NO_FATAL_FAILURE, because the ASSERT inside leaves only Restart itself, not the test that
// called it.
class MainWindowKeysTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Restart()); }

    void Restart()
    {
        // Destroys the old window before the new one is made. Assigning alone would construct the
        // new driver while the old window was still there.
        driver.reset();
        driver = std::make_unique<MainWindowDriver>(TwoOfEach());
        ASSERT_TRUE(driver->Open());
    }

    // The accessors go through driver at every call and so follow a Restart; a widget pointer kept
    // from before it would dangle.
    CZelIpSettingDlg& Window() const { return driver->window; }
    DigitLineEdit* Field(int id) const { return OctetField(Window().ipPage, id); }
    QCheckBox* UseDhcp() const { return Window().ipPage.controls.useDhcp; }
    QRadioButton* Buzzer() const { return Window().soundPage.controls.buzzer; }
    QRadioButton* Sound() const { return Window().soundPage.controls.sound; }

    // Index 0 is the IP page and 1 the Sound page. Exactly one of them is visible, and the Display
    // button is enabled on the IP tab alone.
    void ExpectTab(int index) const
    {
        EXPECT_EQ(driver->Tabs()->currentIndex(), index);
        EXPECT_EQ(Window().ipPage.isVisible(), index == 0);
        EXPECT_EQ(Window().soundPage.isVisible(), index == 1);
        EXPECT_EQ(driver->controls.display->isEnabled(), index == 0);
    }

    std::unique_ptr<MainWindowDriver> driver;
};

// With two tabs, either direction leads from 0 to 1 and, pressed again, wraps back to 0, so one
// pair of checks serves all keys. Each key is tried from each start in a new window.
TEST_F(MainWindowKeysTest, CtrlTabAndCtrlPageKeysSwitchTabsFromAnywhere)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key forward[] = {{Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::ControlModifier}};
    // Shift with Tab can arrive as Backtab or as Tab with the Shift modifier, so both forms are
    // tried.
    const Key backward[] = {{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
                            {Qt::Key_PageUp, Qt::ControlModifier}};
    // Where the focus starts, and where it is after leaving the IP page and
    // coming back: a page that is hidden leaves it on the last push button.
    struct Start {
        const char* what;
        std::function<void(MainWindowKeysTest&)> focus;
        // Called after focus and before the first key: same returns whatever has the focus at that
        // moment, which would be the wrong widget once the tabs have been switched.
        std::function<QWidget*(MainWindowKeysTest&)> after;
    };
    const auto same = [](MainWindowKeysTest&) -> QWidget* { return Focus(); };
    const auto set = [](MainWindowKeysTest& t) -> QWidget* { return t.driver->controls.set; };
    // An empty focus function leaves the focus where a newly opened window has it, on Exit. The
    // two rows that start inside the page focus Set first, to make it the last push button; coming
    // back must then end on Set, not on the field or check box.
    const Start starts[] = {
        {"on Exit", [](MainWindowKeysTest&) {}, same},
        {"on Set", [](MainWindowKeysTest& t) { t.driver->controls.set->setFocus(); }, same},
        {"in an octet field after Set",
         [](MainWindowKeysTest& t) {
             t.driver->controls.set->setFocus();
             Click(t.Field(IDC_MASK_2));
         },
         set},
        {"on Use DHCP after Set",
         [](MainWindowKeysTest& t) {
             t.driver->controls.set->setFocus();
             t.UseDhcp()->setFocus();
         },
         set},
        {"on the tabs", [](MainWindowKeysTest& t) { t.driver->ClickTab(0); }, same},
    };
    for (const Start& start : starts) {
        for (const auto& keys : {std::make_pair(true, std::vector<Key>(std::begin(forward), std::end(forward))),
                                 std::make_pair(false, std::vector<Key>(std::begin(backward), std::end(backward)))}) {
            for (const Key& key : keys.second) {
                SCOPED_TRACE(std::string(start.what) + ", key " + std::to_string(key.key) +
                             (keys.first ? " forward" : " backward"));
                ASSERT_NO_FATAL_FAILURE(Restart());
                start.focus(*this);
                QWidget* after = start.after(*this);
                // Compared at the end to show that the switching keys type nothing into this
                // field, which has the focus in one of the rows.
                const QString fieldText = Field(IDC_MASK_2)->text();
                driver->Press(key.key, key.modifiers);
                ExpectTab(1);
                driver->Press(key.key, key.modifiers);
                ExpectTab(0);
                EXPECT_EQ(Focus(), after) << NameOf(Focus());
                EXPECT_EQ(Field(IDC_MASK_2)->text(), fieldText);
            }
        }
    }
}

TEST_F(MainWindowKeysTest, F6GoesIntoTheIpPageAndBackToTheLastPushButton)
{
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), Field(IDC_IP_1)) << NameOf(Focus());
    driver->Type("10");
    // The full stop is not entered but moves on to the next octet, as in a written address; the
    // first field still reads 10 at the end.
    driver->Press(Qt::Key_Period);
    EXPECT_EQ(Focus(), Field(IDC_IP_2));
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), driver->controls.exit) << NameOf(Focus());

    // Two Tabs lead from Exit to Set. That changes the push button to return to, while IDC_IP_2
    // stays the field the page remembers.
    driver->Press(Qt::Key_Tab);
    driver->Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), driver->controls.set);
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), Field(IDC_IP_2)) << "the field that last had the focus";
    EXPECT_EQ(Field(IDC_IP_2)->selectedText(), Field(IDC_IP_2)->text());
    // There are only two places to switch between, the page and the buttons, so Shift+F6 ends up
    // where F6 would.
    driver->Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), driver->controls.set) << NameOf(Focus());
    EXPECT_EQ(Field(IDC_IP_1)->text(), "10");
}

TEST_F(MainWindowKeysTest, F6LeadsToUseDhcpWhileTheFieldsAreDisabled)
{
    // Checking Use DHCP disables the octet fields, so F6 cannot go to one and must fall back to
    // the check box.
    Click(UseDhcp());
    ASSERT_FALSE(Field(IDC_IP_1)->isEnabled());
    // Starts from a button other than Exit, to show that the second F6 returns to the button the
    // focus came from and not to a fixed one.
    driver->controls.setting->setFocus();
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), UseDhcp()) << NameOf(Focus());
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), driver->controls.setting) << NameOf(Focus());
}

TEST_F(MainWindowKeysTest, F6LeadsToTheChosenSoundAndArrowsChooseTheOther)
{
    driver->Press(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(ExpectTab(1));
    driver->Press(Qt::Key_F6);
    // Buzzer is the choice in a new window, so F6 lands on it.
    EXPECT_EQ(Focus(), Buzzer()) << NameOf(Focus());
    // An arrow key moves the focus and checks the button it reaches in one step, which unchecks
    // the other.
    driver->Press(Qt::Key_Right);
    EXPECT_EQ(Focus(), Sound()) << NameOf(Focus());
    EXPECT_TRUE(Sound()->isChecked());
    EXPECT_FALSE(Buzzer()->isChecked());
    driver->Press(Qt::Key_F6);
    EXPECT_EQ(Focus(), driver->controls.exit) << NameOf(Focus());
    // Sound is now the checked one, so entering the page again must lead to it and no longer to
    // Buzzer.
    driver->Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Sound()) << "the chosen radio button";
    driver->Press(Qt::Key_Left);
    EXPECT_TRUE(Buzzer()->isChecked());
    EXPECT_FALSE(Sound()->isChecked());
}

TEST_F(MainWindowKeysTest, AltUTogglesUseDhcpFromAnywhereOnTheIpTab)
{
    const std::pair<const char*, std::function<void(MainWindowKeysTest&)>> starts[] = {
        {"on Exit", [](MainWindowKeysTest&) {}},
        {"in an octet field", [](MainWindowKeysTest& t) { Click(t.Field(IDC_IP_3)); }},
    };
    for (const auto& [what, focus] : starts) {
        SCOPED_TRACE(what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        focus(*this);
        driver->Press(Qt::Key_U, Qt::AltModifier);
        // Qt answers a mnemonic with an animated click that takes effect a moment later, so the
        // state is waited for instead of read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return UseDhcp()->isChecked(); }, kWindowWaitMs));
        EXPECT_FALSE(Field(IDC_IP_1)->isEnabled());
        // In the second row this field had the focus when Alt+U came, and the u must not end up in
        // it.
        EXPECT_EQ(Field(IDC_IP_3)->text(), "");
        driver->Press(Qt::Key_U, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !UseDhcp()->isChecked(); }, kWindowWaitMs));
        EXPECT_TRUE(Field(IDC_IP_1)->isEnabled());
    }
}

TEST_F(MainWindowKeysTest, AltWithALetterNeverTypesIntoAnOctetField)
{
    Click(Field(IDC_IP_1));
    driver->Type("1");
    // The values of these keys equal their Latin characters, so QChar(key) in lower case gives the
    // texts x, a and 1. The 1 is the telling case: the field takes digits, and a missed Alt would
    // turn its text into 11.
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_A, Qt::Key_1}) {
        SCOPED_TRACE(key);
        PressWithTextOn(Window(), key, QString(QChar(key)).toLower(), Qt::AltModifier);
        EXPECT_EQ(Field(IDC_IP_1)->text(), "1");
        EXPECT_EQ(Focus(), Field(IDC_IP_1));
    }
    EXPECT_TRUE(Window().isVisible());
}

// The driver is a member, so each test gets a new one. It is opened in SetUp because ASSERT macros
// cannot be used in a constructor.
class PortSettingKeysTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()); }

    PortSettingDlgDriver driver{TwoOfEach()};
};

TEST_F(PortSettingKeysTest, MnemonicsCheckTheirButtonAndFocusItsList)
{
    // Alt+P does three things at once: it checks the button, enables its list in place of the
    // other, and puts the focus in that list, not on the button.
    driver.Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(driver.controls.printerDriver->isChecked());
    EXPECT_TRUE(driver.controls.printerList->isEnabled());
    EXPECT_FALSE(driver.controls.portList->isEnabled());
    EXPECT_EQ(Focus(), driver.controls.printerList) << NameOf(Focus());
    // The list starts with nothing selected, so the first Down takes its first item.
    driver.Press(Qt::Key_Down);
    EXPECT_EQ(driver.controls.printerList->currentText(), "Office");

    driver.Press(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(driver.controls.directPort->isChecked());
    EXPECT_TRUE(driver.controls.portList->isEnabled());
    EXPECT_FALSE(driver.controls.printerList->isEnabled());
    EXPECT_EQ(Focus(), driver.controls.portList) << NameOf(Focus());
    driver.Press(Qt::Key_Down);
    // Office is still chosen in the disabled printer list; the result must come from the list of
    // the checked button, here the port.
    driver.Press(Qt::Key_Return);
    driver.ExpectAccepted("/dev/ttyS0", 1);
}

TEST_F(PortSettingKeysTest, OkWithNothingChosenStaysOpenAndFocusesTheListThatCounts)
{
    // The port button is the one checked at the start, so the port list is what lacks a choice.
    driver.Press(Qt::Key_Return);
    EXPECT_TRUE(driver.StillOpen());
    EXPECT_EQ(Focus(), driver.controls.portList) << NameOf(Focus());

    // Switching to the printer button changes which list counts, and the second refusal must focus
    // that one.
    Click(driver.controls.printerDriver);
    Click(driver.controls.ok);
    EXPECT_TRUE(driver.StillOpen());
    EXPECT_EQ(Focus(), driver.controls.printerList) << NameOf(Focus());
    // Each time with the reason, naming the list to choose from.
    ASSERT_EQ(driver.messages.size(), 2);
    // The message quotes the button's caption without its mnemonic mark and colon: "Output
    // &directly to port :" becomes "Output directly to port".
    EXPECT_TRUE(driver.messages[0].contains("\"Output directly to port\"")) << driver.messages[0].toStdString();
    EXPECT_TRUE(driver.messages[1].contains("\"Output to printer driver\"")) << driver.messages[1].toStdString();
}

} // namespace

} // namespace zel::test
