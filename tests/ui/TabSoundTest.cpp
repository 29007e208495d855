/*
 * Checks the Sound page's two radio buttons and its frame length with real clicks and key presses.
 * The fixture puts the page in a host dialog whose Exit and Set buttons show whether keys pressed
 * on the page leak out to the dialog. NewPage replaces the page while the dialog stays, so each
 * case of a table starts from the initial choice.
 */
#include "PageHostDialog.h"

#include "ui/CTabSound.h"
#include "ui/DialogBuilder.h"

#include "res/ResourceIds.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class TabSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewPage();
        ASSERT_TRUE(dialog.ShowActive());
    }

    // Deleting the old page also takes it out of the dialog; on the first call the pointer is null
    // and the delete does nothing. The new page has to be shown explicitly because it starts
    // hidden.
    void NewPage()
    {
        delete page;
        page = new CTabSound(&dialog);
        page->show();
    }

    QRadioButton* Buzzer() const { return DialogBuilder::Control<QRadioButton>(*page, IDC_BUZZER); }
    QRadioButton* Sound() const { return DialogBuilder::Control<QRadioButton>(*page, IDC_SOUND); }

    // Clicks near the left edge, on the indicator: the centre of a wide radio button can lie
    // beyond the area that takes clicks.
    static void Click(QRadioButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // Declared before the two button pointers, which are initialised from it.
    PageHostDialog dialog;
    QPushButton* const exitButton = dialog.exitButton;
    QPushButton* const setButton = dialog.setButton;
    CTabSound* page = nullptr;
};

TEST(TabSound, OpensHiddenWithBuzzerChosenAndASevenByteFrame)
{
    QWidget host;
    CTabSound page(&host);
    // Showing a parent shows its children unless they were hidden explicitly, so a page still
    // hidden after this has hidden itself.
    host.show();

    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(DialogBuilder::Control<QRadioButton>(page, IDC_BUZZER)->isChecked());
    EXPECT_FALSE(DialogBuilder::Control<QRadioButton>(page, IDC_SOUND)->isChecked());
    EXPECT_EQ(page.frameLength, 7);
    EXPECT_GE(page.soundFrame.size(), static_cast<std::size_t>(page.frameLength));
}

TEST_F(TabSoundTest, ClickingARadioButtonChoosesItAndOnlyIt)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;
        bool buzzer;
    };
    const Case cases[] = {
        {"Sound", {IDC_SOUND}, false},
        {"Sound then Buzzer", {IDC_SOUND, IDC_BUZZER}, true},
        {"Buzzer already chosen", {IDC_BUZZER}, true},
        {"Sound twice", {IDC_SOUND, IDC_SOUND}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPage();
        for (const int id : c.clicks)
            Click(DialogBuilder::Control<QRadioButton>(*page, id));

        EXPECT_EQ(Buzzer()->isChecked(), c.buzzer);
        EXPECT_EQ(Sound()->isChecked(), !c.buzzer);
        EXPECT_EQ(page->frameLength, 7);
    }
}

TEST_F(TabSoundTest, EnterAndEscapeOnARadioButtonStayOnThePage)
{
    QSignalSpy exitClicks(exitButton, &QPushButton::clicked);
    Click(Sound());
    ASSERT_EQ(QApplication::focusWidget(), Sound());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        dialog.Press(key);

        EXPECT_TRUE(dialog.isVisible());
        // 0 is also QDialog::Rejected, so the visibility check above is needed to tell an open
        // dialog from a rejected one.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(Sound()->isChecked());
    }
    EXPECT_EQ(exitClicks.count(), 0);
}

// Four presses go round the two buttons twice, so a stop at a radio button would show up.
TEST_F(TabSoundTest, TabBetweenTheDialogsButtonsStopsAtNeitherRadioButton)
{
    exitButton->setFocus();
    for (int i = 0; i < 4; ++i) {
        dialog.Press(Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == exitButton || focus == setButton)
            << (focus ? focus->metaObject()->className() : "no focus widget");
    }
}

} // namespace
