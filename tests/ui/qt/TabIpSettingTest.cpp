/*
 * Drives the IP page in its dialog with keys, clicks, pastes, accessibility calls and input method
 * events, then compares field texts, focus, messages and the frame or refusal the page's behaviour
 * decides on. Two things are followed side by side: the widget that has the focus, and
 * behaviour.focusedFieldId, the field the next move starts from; they differ while the check box
 * has the focus. Loops reach the twelve fields by adding 0 to 11 to IDC_IP_1, so the ids must stay
 * consecutive in field order. Some loops take a fresh page from NewPage for each case, others put
 * the texts back themselves.
 */
#include "tests/ui/qt/KeyInput.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/OctetField.h"
#include "tests/ui/qt/PageTest.h"

#include "ui/qt/CTabIpSetting.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/TranslatedText.h"
#include "ui/qt/WidgetControls.h"

#include "protocol/CommandFrames.h"
#include "res/ResourceIds.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zel::test {

namespace {

// Entries are written by position, so the modifiers must be given even when there are none, or the
// name would land in their place.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* name;
};

using FieldTexts = std::array<const char*, 12>;

// Index i belongs to the field IDC_IP_1 + i: 0 to 3 are the address, 4 to 7 the netmask, 8 to 11
// the gateway.
const FieldTexts kValidTexts{"192", "168", "0", "10", "255", "255", "255", "0", "192", "168", "0", "1"};

class TabIpSettingTest : public PageTest<CTabIpSetting> {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The lambda holds this fixture, so the hook must be gone before the fixture is.
        MessageBox::SetHook([this](const Message& message) { messages << Translated(message.text); });
    }

    void TearDown() override { MessageBox::SetHook({}); }

    // Looked up through page on each call and not kept, so the loops can go on using it after
    // NewPage.
    DigitLineEdit* Field(int id) const { return OctetField(*page, id); }
    QCheckBox* UseDhcp() const { return page->controls.useDhcp; }

    // Sets the texts without keys, so no move is started, and works on disabled fields too. Texts
    // of more than three characters would be refused.
    void Fill(const FieldTexts& texts) const
    {
        for (int i = 0; i < 12; ++i)
            Field(IDC_IP_1 + i)->setText(texts[static_cast<std::size_t>(i)]);
    }

    // For keys that bring a control character as their text, such as 0x7F with Delete: the page
    // must not take it for a typed character that fills a field.
    void PressWithText(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
    {
        PressWithTextOn(dialog, key, text, modifiers);
    }

    // Reads the widgets as they are at the moment of the call and returns the decision only; the
    // tests send nothing.
    Decision Build() const { return page->behaviour.BuildNetworkFrame(WidgetControls{page}); }

    // Belongs to the fixture, not to the page: a loop that calls NewPage must clear it as well, or
    // the messages of earlier cases add up.
    QStringList messages;
};

TEST_F(TabIpSettingTest, StartsWithEmptyEnabledFieldsOfThreeCharactersAtMostInFieldOrder)
{
    const char* names[] = {"IDC_IP_1",   "IDC_IP_2",   "IDC_IP_3",   "IDC_IP_4", "IDC_MASK_1", "IDC_MASK_2",
                           "IDC_MASK_3", "IDC_MASK_4", "IDC_GW_1",   "IDC_GW_2", "IDC_GW_3",   "IDC_GW_4"};
    // Named before any field was clicked, so a move begun on the check box has a field to start
    // from.
    EXPECT_EQ(page->behaviour.focusedFieldId, IDC_IP_1);
    EXPECT_EQ(UseDhcp()->objectName(), "IDC_USE_DHCP");
    EXPECT_FALSE(UseDhcp()->isChecked());
    for (std::size_t i = 0; i < page->controls.octets.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const DigitLineEdit* field = page->controls.octets[i];
        EXPECT_EQ(field->objectName(), names[i]);
        EXPECT_EQ(field->Limit(), 3);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(field->isEnabled());
    }
}

TEST_F(TabIpSettingTest, ThirdDigitStaysInItsFieldWhileTheFocusWaitsInTheNext)
{
    // The text waiting in the next field tells the order of the steps: if the focus moved before
    // the third digit was entered, "2" would replace the selected "55".
    Field(IDC_IP_2)->setText("55");
    ClickAfterText(Field(IDC_IP_1));
    Type("192");

    EXPECT_EQ(Field(IDC_IP_1)->text(), "192");
    EXPECT_EQ(Focus(), Field(IDC_IP_2));
    EXPECT_EQ(Field(IDC_IP_2)->selectedText(), "55");
    EXPECT_EQ(page->behaviour.focusedFieldId, IDC_IP_2);
}

TEST_F(TabIpSettingTest, FullStopMovesOnAndIsEnteredNowhere)
{
    struct Case {
        const char* typed;
        Key fullStop;
        int focusId;
    };
    // After "10" the focus is still in the first field, and the full stop moves it to IDC_IP_2.
    // The third digit of "192" has already moved it there, so the full stop moves on once more, to
    // IDC_IP_3, and leaves IDC_IP_2 empty.
    const Case cases[] = {
        {"10", {Qt::Key_Period, Qt::NoModifier, "main full stop"}, IDC_IP_2},
        {"10", {Qt::Key_Period, Qt::KeypadModifier, "keypad decimal point"}, IDC_IP_2},
        {"192", {Qt::Key_Period, Qt::NoModifier, "main full stop"}, IDC_IP_3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.fullStop.name);
        NewPage();
        ClickAfterText(Field(IDC_IP_1));
        Type(c.typed);
        Press(c.fullStop.key, c.fullStop.modifiers);

        EXPECT_EQ(Focus(), Field(c.focusId));
        EXPECT_EQ(Field(IDC_IP_1)->text(), c.typed);
        for (int id = IDC_IP_2; id <= IDC_GW_4; ++id)
            EXPECT_TRUE(Field(id)->text().isEmpty()) << id;
    }
}

TEST_F(TabIpSettingTest, FieldKeysMoveForwardAndCycleFromTheLastFieldToTheFirst)
{
    // Shift+Tab can arrive as Backtab or as Tab with Shift. Both go forward like the rest: no key
    // here moves back.
    const Key keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab from the window system"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Tab with Shift"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Period, Qt::KeypadModifier, "keypad decimal point"},
        {Qt::Key_Period, Qt::NoModifier, "main full stop"},
    };
    // One ordinary step, and the step where the cycle closes.
    const std::pair<int, int> moves[] = {{IDC_IP_1, IDC_IP_2}, {IDC_GW_4, IDC_IP_1}};
    // A Return that got through to the dialog could press its default button; the count at the end
    // would show it.
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    for (const Key& key : keys) {
        for (const auto& [from, to] : moves) {
            SCOPED_TRACE(std::string(key.name) + " in " + Field(from)->objectName().toStdString());
            // With a text in the target, the checks can tell that the move selects it and that the
            // key itself enters nothing.
            Field(to)->setText("7");
            ClickAfterText(Field(from));
            Press(key.key, key.modifiers);

            EXPECT_EQ(Focus(), Field(to));
            EXPECT_EQ(Field(to)->selectedText(), "7");
            EXPECT_EQ(Field(from)->text(), "");
            EXPECT_EQ(Field(to)->text(), "7");
            // The page is kept for all cases, and IDC_IP_1 is the target of one move and the start
            // of the other, where the text is expected to be empty.
            Field(to)->clear();
        }
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(exitClicks.count(), 0);
}

TEST_F(TabIpSettingTest, DeleteKeysDeleteWithoutMoving)
{
    // The keypad key is Delete with NumLock off, while the same key as a decimal point moves on,
    // so the keypad modifier alone must not decide.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::KeyboardModifiers()}) {
        SCOPED_TRACE(modifiers == Qt::KeypadModifier ? "keypad Delete, NumLock off" : "Delete");
        Field(IDC_IP_1)->setText("12");
        ClickAfterText(Field(IDC_IP_1));
        // Puts the caret before "1", so that Delete has a character to take and "2" is left. The
        // field holds two characters, the length at which a typed character would move on.
        Press(Qt::Key_Home);
        PressWithText(Qt::Key_Delete, QString(QChar(0x7F)), modifiers);

        EXPECT_EQ(Field(IDC_IP_1)->text(), "2");
        EXPECT_EQ(Focus(), Field(IDC_IP_1));
    }
}

TEST_F(TabIpSettingTest, DigitReplacesTwoSelectedCharactersWithoutMoving)
{
    Field(IDC_IP_1)->setText("12");
    ClickAfterText(Field(IDC_GW_4));
    // Wraps from the last field to the first and selects its text, which a click would not do.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Field(IDC_IP_1)->selectedText(), "12");
    // The digit takes the place of both characters and leaves a text of one. Counting two
    // characters plus one without regard to the selection would wrongly move on.
    Type("7");

    EXPECT_EQ(Field(IDC_IP_1)->text(), "7");
    EXPECT_EQ(Focus(), Field(IDC_IP_1));
}

TEST_F(TabIpSettingTest, DigitAtACaretBetweenTwoCharactersGoesInAndMovesOn)
{
    Field(IDC_IP_1)->setText("12");
    ClickAfterText(Field(IDC_IP_1));
    // The caret now stands between "1" and "2". The digit makes "152", and the third character
    // moves on wherever it went in.
    Press(Qt::Key_Left);
    Type("5");

    EXPECT_EQ(Field(IDC_IP_1)->text(), "152");
    EXPECT_EQ(Focus(), Field(IDC_IP_2));
}

// A move needs a field of two characters before the key. Here there are three, so the digit is
// neither entered nor passed to the next field.
TEST_F(TabIpSettingTest, FullFieldRefusesAFourthDigitAndKeepsTheFocus)
{
    Field(IDC_IP_1)->setText("123");
    ClickAfterText(Field(IDC_IP_1));
    Type("4");

    EXPECT_EQ(Field(IDC_IP_1)->text(), "123");
    EXPECT_EQ(Focus(), Field(IDC_IP_1));
}

TEST_F(TabIpSettingTest, BackspaceNeverMoves)
{
    // "12" is the case to watch: Backspace in a field of two must not count as the character that
    // completes it.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"1", ""}, {"12", "1"}, {"123", "12"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Field(IDC_IP_1)->setText(before);
        ClickAfterText(Field(IDC_IP_1));
        Press(Qt::Key_Backspace);

        EXPECT_EQ(Field(IDC_IP_1)->text(), after);
        EXPECT_EQ(Focus(), Field(IDC_IP_1));
    }
}

TEST_F(TabIpSettingTest, CtrlHIsABackspaceCharacterAndNeverMoves)
{
    Field(IDC_IP_1)->setText("12");
    ClickAfterText(Field(IDC_IP_1));
    // Only the focus is checked afterwards; what the key does to the text is left open.
    PressWithText(Qt::Key_H, "\b", Qt::ControlModifier);

    EXPECT_EQ(Focus(), Field(IDC_IP_1));
}

TEST_F(TabIpSettingTest, WithoutANextFieldEnterIsStillConsumedAndTabPassesOn)
{
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    ClickAfterText(Field(IDC_IP_1));
    // No field has this id: the focus named no octet field.
    page->behaviour.focusedFieldId = IDC_USE_DHCP;
    // Without a field to move to, Return must still stop at the page and not press a button of the
    // dialog.
    Press(Qt::Key_Return);
    EXPECT_EQ(exitClicks.count(), 0);
    EXPECT_EQ(Focus(), Field(IDC_IP_1));

    // Tab is not held back in the same case: Qt's own focus chain takes it out of the page to the
    // exit button.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), exitButton);
}

// The move depends on the length before the key and not on whether the character is accepted: "a"
// is refused by both fields, yet the focus goes on.
TEST_F(TabIpSettingTest, LetterInAFieldOfTwoMovesOnYetIsRefused)
{
    Field(IDC_IP_1)->setText("12");
    ClickAfterText(Field(IDC_IP_1));
    Type("a");

    EXPECT_EQ(Field(IDC_IP_1)->text(), "12");
    EXPECT_EQ(Focus(), Field(IDC_IP_2));
    EXPECT_EQ(Field(IDC_IP_2)->text(), "");
}

TEST_F(TabIpSettingTest, EnterOnAnyControlOfThePageNeverReachesTheDialog)
{
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    for (QWidget* control : {static_cast<QWidget*>(Field(IDC_MASK_3)), static_cast<QWidget*>(UseDhcp())}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(control->objectName().toStdString() + (key == Qt::Key_Enter ? " keypad Enter" : " Return"));
            if (control == UseDhcp()) {
                Click(UseDhcp());
                Click(UseDhcp()); // unchecked again, the focus left on it
            } else {
                Click(control);
            }
            Press(key);

            EXPECT_TRUE(dialog.isVisible());
            // An open dialog and a rejected one both give 0 here, so this says nothing without the
            // visibility check before it.
            EXPECT_EQ(dialog.result(), 0);
        }
    }
    EXPECT_EQ(exitClicks.count(), 0);
}

// The page keeps Enter to itself but lets Escape through, and the dialog closes as rejected.
TEST_F(TabIpSettingTest, EscapeInAFieldReachesTheDialog)
{
    ClickAfterText(Field(IDC_IP_3));
    Press(Qt::Key_Escape);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(TabIpSettingTest, UseDhcpClickedTwiceLeavesTheFirstFieldNamedForTheNextMove)
{
    const Key keys[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab"}, {Qt::Key_Return, Qt::NoModifier, "Return"}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        // A move also changes the named field: on the same page the second key would start from
        // IDC_IP_2 and end in IDC_IP_3.
        NewPage();
        Click(UseDhcp());
        Click(UseDhcp());
        ASSERT_EQ(Focus(), UseDhcp());
        ASSERT_FALSE(UseDhcp()->isChecked());
        // The focus is on the check box, but the move is counted from the named field, still
        // IDC_IP_1.
        Press(key.key, key.modifiers);

        EXPECT_EQ(Focus(), Field(IDC_IP_2));
    }
}

TEST_F(TabIpSettingTest, SpaceOnUseDhcpMovesOnFromTheNamedFieldOfTwoCharacters)
{
    ClickAfterText(Field(IDC_IP_3));
    Type("12");
    Click(UseDhcp());
    Click(UseDhcp());
    ASSERT_EQ(Focus(), UseDhcp());
    // Space is a character like any other to the page: IDC_IP_3, named last, holds two, so the
    // focus goes to IDC_IP_4 although nothing is entered.
    Press(Qt::Key_Space);

    EXPECT_EQ(Focus(), Field(IDC_IP_4));
    EXPECT_EQ(Field(IDC_IP_3)->text(), "12");
    // As on Windows, the box had the key before losing the focus: it is
    // released, not left pressed, and not toggled.
    EXPECT_FALSE(UseDhcp()->isDown());
    EXPECT_FALSE(UseDhcp()->isChecked());
}

// Counts the key presses that reach a widget itself.
class KeyPressCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count += event->type() == QEvent::KeyPress;
        // Lets the event go on, so that counting changes nothing in what is counted.
        return false;
    }
};

TEST_F(TabIpSettingTest, CharacterThatMovesOnStillGoesOnToTheDialogExactlyOnce)
{
    ClickAfterText(Field(IDC_IP_3));
    Type("12");
    Click(UseDhcp());
    Click(UseDhcp());
    KeyPressCounter dialogKeys;
    // Installed after the clicks and before the one key that counts. Qt drops a filter when its
    // object is destroyed, so the counter may be local.
    dialog.installEventFilter(&dialogKeys);
    Type("5"); // the check box has no use for it and lets it pass

    EXPECT_EQ(Focus(), Field(IDC_IP_4));
    // None would mean that the move swallowed the key, two that it was delivered again after the
    // move.
    EXPECT_EQ(dialogKeys.count, 1);
    EXPECT_EQ(Field(IDC_IP_3)->text(), "12");
}

TEST_F(TabIpSettingTest, DisabledNextFieldLeavesTheFocusOnUseDhcpAndTheKeyConsumed)
{
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    // Checking the box disables all the fields, so the named next field cannot take the focus.
    Click(UseDhcp());
    ASSERT_TRUE(UseDhcp()->isChecked());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Period}) {
        SCOPED_TRACE(key);
        Press(key);
        EXPECT_EQ(Focus(), UseDhcp());
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(exitClicks.count(), 0);
}

TEST_F(TabIpSettingTest, UseDhcpSwitchesAllTwelveFieldsAndKeepsTheirTexts)
{
    Fill(kValidTexts);
    // The page starts unchecked and each pass clicks once, so the order of these values must match
    // the toggling.
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        Click(UseDhcp());
        ASSERT_EQ(UseDhcp()->isChecked(), checked);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(Field(IDC_IP_1 + i)->isEnabled(), !checked) << i;
            EXPECT_EQ(Field(IDC_IP_1 + i)->text(), kValidTexts[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// The page's widgets as its behaviour reads them for "Set".
TEST_F(TabIpSettingTest, UseDhcpBuildsTheDhcpFrameWhateverTheFieldsHold)
{
    const FieldTexts empty{"", "", "", "", "", "", "", "", "", "", "", ""};
    const FieldTexts tooLarge{"999", "999", "999", "999", "999", "999", "999", "999", "999", "999", "999", "999"};
    Click(UseDhcp());
    // Either set would be refused with the box unchecked; a checked box must decide before the
    // octets are looked at.
    for (const FieldTexts& texts : {empty, tooLarge}) {
        SCOPED_TRACE(texts[0]);
        Fill(texts);
        EXPECT_EQ(Build().frame, MakeDhcpFrame());
    }
}

TEST_F(TabIpSettingTest, TwelveValidOctetsBuildTheStaticAddressFrame)
{
    // Through DHCP and back: the box's present state decides, not that it was once checked.
    Click(UseDhcp());
    Click(UseDhcp());
    Fill(kValidTexts);

    const Decision decision = Build();
    EXPECT_EQ(decision.frame, MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}));
    EXPECT_TRUE(decision.messages.empty());
}

TEST_F(TabIpSettingTest, TheFirstBadFieldIsNamedWithTheRangeMessageAndNoFrame)
{
    struct Case {
        std::vector<std::pair<int, const char*>> changes;
        int badId;
    };
    // The first case has two bad fields, and the netmask comes before the gateway, so only
    // IDC_MASK_2 is named. "256" is the first number too large, and "-1" fits the field's length
    // but not the range.
    const Case cases[] = {
        {{{IDC_MASK_2, ""}, {IDC_GW_1, "300"}}, IDC_MASK_2},
        {{{IDC_IP_1, "256"}}, IDC_IP_1},
        {{{IDC_GW_4, "-1"}}, IDC_GW_4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Field(c.badId)->objectName().toStdString());
        // Undoes the changes of the case before, as the page is kept.
        Fill(kValidTexts);
        for (const auto& [id, text] : c.changes)
            Field(id)->setText(text);

        const Decision decision = Build();
        ASSERT_EQ(decision.messages.size(), 1u);
        EXPECT_EQ(Translated(decision.messages[0].text), "Please input range(0-255)");
        EXPECT_EQ(decision.focus, c.badId);
        EXPECT_EQ(decision.frame, std::nullopt);
    }
}

// A paste is never cut to fit: what fits goes in whole, a whole address
// fills its row, anything else is refused and the field keeps its text.
TEST_F(TabIpSettingTest, PasteGoesInWholeFillsTheRowOrIsRefused)
{
    struct Case {
        const char* what;
        int id;
        const char* before;
        QString pasted;
        // Names just the fields worth checking: the one pasted into, and neighbours that a whole
        // address would or would not reach.
        std::vector<std::pair<int, const char*>> after;
        bool refused;
    };
    // The limit is on the joined text: "92" after "1" gives "192" and fits, "000" after "1" would
    // give four characters. A whole address starts at its row's first field even when pasted into
    // the third, replaces the "1" there, and may end in a line break.
    const Case cases[] = {
        {"digits that fit", IDC_IP_1, "", "7", {{IDC_IP_1, "7"}}, false},
        {"text that fits, unfiltered", IDC_IP_1, "", "x-9", {{IDC_IP_1, "x-9"}}, false},
        {"after the caret", IDC_IP_1, "1", "92", {{IDC_IP_1, "192"}}, false},
        {"four digits", IDC_IP_2, "1", "1000", {{IDC_IP_2, "1"}}, true},
        {"too long with the field's text", IDC_IP_2, "1", "000", {{IDC_IP_2, "1"}}, true},
        {"long text starting with an octet", IDC_GW_1, "", QString("200") + QString(10000, 'x'), {{IDC_GW_1, ""}},
         true},
        {"address with a bad octet", IDC_MASK_1, "1", "255.255.255.256", {{IDC_MASK_1, "1"}, {IDC_MASK_2, ""}}, true},
        {"whole address", IDC_MASK_3, "1", "255.255.255.0\n",
         {{IDC_MASK_1, "255"}, {IDC_MASK_2, "255"}, {IDC_MASK_3, "255"}, {IDC_MASK_4, "0"}, {IDC_IP_1, ""}, {IDC_GW_1, ""}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPage();
        messages.clear();
        Field(c.id)->setText(c.before);
        ClickAfterText(Field(c.id));
        QApplication::clipboard()->setText(c.pasted);
        Press(Qt::Key_V, Qt::ControlModifier);

        for (const auto& [id, text] : c.after)
            EXPECT_EQ(Field(id)->text(), text) << id;
        EXPECT_EQ(messages, c.refused ? QStringList{"Please input range(0-255)"} : QStringList{});
        // Unlike a typed third digit, a paste does not move on, not even when it makes "192" or
        // fills the row.
        EXPECT_EQ(Focus(), Field(c.id));
    }
}

// Dictation software and input tools give a field its text through the
// accessibility interface or an input method, programs through setText:
// each used to be cut to three characters ("1000" went in as "100").
TEST_F(TabIpSettingTest, TextGivenAnyOtherWayIsNeverCut)
{
    const auto accessible = [](DigitLineEdit* field) {
        return QAccessible::queryAccessibleInterface(field)->editableTextInterface();
    };
    // The routes meet the "1" in the field differently: setText and replaceText(0, 1) put the text
    // in its place, insertText(1) puts it after.
    const struct {
        const char* route;
        std::function<void(DigitLineEdit*, const QString&)> give;
    } routes[] = {
        {"setText", [](DigitLineEdit* field, const QString& text) { field->setText(text); }},
        {"accessible replaceText (setTextContents)",
         [&](DigitLineEdit* field, const QString& text) { accessible(field)->replaceText(0, 1, text); }},
        {"accessible insertText",
         [&](DigitLineEdit* field, const QString& text) { accessible(field)->insertText(1, text); }},
        {"input method commit",
         [](DigitLineEdit* field, const QString& text) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QApplication::sendEvent(field, &commit);
         }},
    };
    const struct {
        QString text;
        bool fits;
    } texts[] = {{"1000", false}, {"19216", false}, {QString(10000, '1'), false}, {"2", true}};
    for (const auto& route : routes) {
        for (const auto& given : texts) {
            SCOPED_TRACE(std::string(route.route) + " of " + given.text.left(8).toStdString());
            NewPage();
            messages.clear();
            Field(IDC_IP_2)->setText("1");
            // Places the caret in the field that gets the text. The next click takes the focus
            // away again, so the last check can show that a refusal brings it to the refusing
            // field.
            ClickAfterText(Field(IDC_IP_2));
            ClickAfterText(Field(IDC_IP_1));
            route.give(Field(IDC_IP_2), given.text);
            // Refused at once: nothing reads the long text meanwhile.
            if (!given.fits) {
                EXPECT_EQ(Field(IDC_IP_2)->text(), "1");
            }
            // Queued events run before the message and the focus are checked, and the text is
            // compared again in case they changed it.
            QCoreApplication::processEvents();

            if (given.fits) {
                // "2" becomes "2" by setText and "12" by insertText, so the check asks only for
                // what the routes have in common.
                EXPECT_LE(Field(IDC_IP_2)->text().size(), 3);
                EXPECT_TRUE(Field(IDC_IP_2)->text().contains("2"));
                EXPECT_EQ(messages, QStringList{});
            } else {
                EXPECT_EQ(Field(IDC_IP_2)->text(), "1");
                EXPECT_EQ(messages, QStringList{"Please input range(0-255)"});
                EXPECT_EQ(Focus(), Field(IDC_IP_2));
            }
        }
    }
}

TEST_F(TabIpSettingTest, PasteFromTheFieldsMenuIsDecidedAlike)
{
    ClickAfterText(Field(IDC_IP_1));
    QApplication::clipboard()->setText("1000");
    const QPoint centre = Field(IDC_IP_1)->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, Field(IDC_IP_1)->mapToGlobal(centre));
    QApplication::sendEvent(Field(IDC_IP_1), &request);
    QMenu* menu = nullptr;
    // The menu opens as a popup of its own, so it is waited for and not expected at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
                                kWindowWaitMs));
    const auto actions = menu->actions();
    // Only the start is compared, in Qt's own translation, because a shortcut can follow the word
    // in the entry's text.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"));
    });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();

    EXPECT_EQ(Field(IDC_IP_1)->text(), "");
    EXPECT_EQ(messages, QStringList{"Please input range(0-255)"});
}

TEST_F(TabIpSettingTest, FieldsHaveNamesAScreenReaderCanSpeak)
{
    const char* rows[] = {"IP address", "netmask", "GW address"};
    for (int i = 0; i < 12; ++i) {
        // The quotient picks the row and the remainder the octet: i = 6 gives "netmask, octet 3".
        const QString expected = QString("%1, octet %2").arg(rows[i / 4]).arg(i % 4 + 1);
        EXPECT_EQ(Field(IDC_IP_1 + i)->accessibleName(), expected);
    }
}

} // namespace

} // namespace zel::test
