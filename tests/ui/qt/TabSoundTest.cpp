/*
 * Clicks and presses keys on the two radio buttons of the Sound page and checks which is chosen,
 * where the focus is and which frame the page's behaviour builds from the choice. The expected
 * frame comes from MakeOutputTypeFrame, with true for Buzzer and false for Sound. The buttons
 * exclude each other, so a test checks both.
 */
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/PageTest.h"

#include "ui/qt/CTabSound.h"
#include "ui/qt/WidgetControls.h"

#include "protocol/CommandFrames.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace zel::test {

namespace {

class TabSoundTest : public PageTest<CTabSound> {
protected:
    QRadioButton* Buzzer() const { return page->controls.buzzer; }
    QRadioButton* Sound() const { return page->controls.sound; }
};

TEST_F(TabSoundTest, StartsWithBuzzerChosenAndASevenByteFrame)
{
    EXPECT_EQ(Buzzer()->objectName(), "IDC_BUZZER");
    EXPECT_EQ(Sound()->objectName(), "IDC_SOUND");
    EXPECT_TRUE(Buzzer()->isChecked());
    EXPECT_FALSE(Sound()->isChecked());
    EXPECT_EQ(page->behaviour.BuildSoundFrame(WidgetControls{page}).size(), 7u);
}

TEST_F(TabSoundTest, ClickingARadioButtonChoosesItAndItsFrame)
{
    struct Case {
        const char* name;
        // Pointers to members and not to buttons, because NewPage runs after the table is built;
        // each is applied to the page current at the click.
        std::vector<QRadioButton* CTabSound::Controls::*> clicks;
        bool buzzer;
    };
    using Controls = CTabSound::Controls;
    const Case cases[] = {
        {"Sound", {&Controls::sound}, false},
        {"Sound then Buzzer", {&Controls::sound, &Controls::buzzer}, true},
        {"Buzzer already chosen", {&Controls::buzzer}, true},
        {"Sound twice", {&Controls::sound, &Controls::sound}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPage();
        for (const auto button : c.clicks)
            Click(page->controls.*button);

        EXPECT_EQ(Buzzer()->isChecked(), c.buzzer);
        EXPECT_EQ(Sound()->isChecked(), !c.buzzer);
        EXPECT_EQ(page->behaviour.BuildSoundFrame(WidgetControls{page}), MakeOutputTypeFrame(c.buzzer));
    }
}

// Round the group as in a Windows dialog: Up on "Buzzer" is not silent.
TEST_F(TabSoundTest, EveryArrowKeyChoosesTheOtherButton)
{
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        SCOPED_TRACE(key);
        // Starts each key from Buzzer with the focus on it.
        Click(Buzzer());
        Press(key);
        EXPECT_EQ(Focus(), Sound());
        EXPECT_TRUE(Sound()->isChecked());
        // With two buttons a second press of the same key must lead back, so each direction is
        // also tried past an end of the group.
        Press(key);
        EXPECT_EQ(Focus(), Buzzer());
        EXPECT_TRUE(Buzzer()->isChecked());
    }
}

TEST_F(TabSoundTest, EnterAndEscapeOnARadioButtonStayOnThePage)
{
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    Click(Sound());
    ASSERT_EQ(Focus(), Sound());
    // Escape is kept here as well, whereas an octet field of the IP page lets it close the dialog.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        Press(key);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(Sound()->isChecked());
    }
    EXPECT_EQ(exitClicks.count(), 0);
}

} // namespace

} // namespace zel::test
