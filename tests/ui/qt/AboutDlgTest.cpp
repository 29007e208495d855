// The About entry of the main window's context menu and the About box.
#include "tests/ui/qt/LayoutChecks.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/QtPrinters.h"

#include "ui/qt/CAboutDlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// The ampersand marks A as the key that picks the entry from the open menu, which the About box
// test relies on.
const QString kAboutEntry = "Version Info ZelIpSetting(&A)...";
// Takes the place of a separator's text, so that a menu can be compared as a plain list of
// strings.
const QString kSeparator = "(separator)";

// Both enumerations come back empty, so these tests do not depend on the ports and printers of the
// machine they run on.
DestinationSources NoDestinations()
{
    return {[] { return DestinationList{{}, {}}; }, [] { return DestinationList{{}, {}}; }};
}

// The texts in the order the labels were created. Labels without text are left out, which keeps
// the icon's label from being counted.
QStringList LabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

class AboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()); }

    // The Menu key as the X platform delivers it: the key, and with it a
    // context menu request to the focus widget.
    void PressMenuKey()
    {
        driver.Press(Qt::Key_Menu);
        QWidget* focus = QApplication::focusWidget();
        // A failure here leaves only this method: no menu opens, and OpenMenu then returns false
        // to the test.
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus to receive the Menu key";
        const QPoint centre = focus->rect().center();
        // Marked as coming from the keyboard, which is what separates this request from a right
        // click at the same place.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
        QApplication::sendEvent(focus, &request);
    }

    // Opens the context menu as open does, and hands it to inspect.
    bool OpenMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& inspect)
    {
        // Set up before open() runs, because the menu has to be inspected while it is up. The cast
        // relies on the class name given here, and inspect has to close the menu or pick an entry.
        const NextModal menu("QMenu", [&](QWidget& popup) { inspect(static_cast<QMenu&>(popup)); });
        open();
        return menu.Seen();
    }

    MainWindowDriver driver{NoDestinations()};
};

// Only the last two entries are compared, so the entries above them can change without touching
// this test.
TEST_F(AboutDlgTest, ContextMenuEndsWithASeparatorAndTheAboutEntry)
{
    // The clicks go to the native window, which passes them on to the widget under the point. The
    // button's centre is therefore mapped to window coordinates first.
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"right click on the window",
         [this] { QTest::mouseClick(driver.window.windowHandle(), Qt::RightButton, {}, QPoint(4, 4)); }},
        {"right click on a button",
         [this] {
             QWidget* exit = driver.controls.exit;
             const QPoint at = exit->mapTo(&driver.window, exit->rect().center());
             QTest::mouseClick(driver.window.windowHandle(), Qt::RightButton, {}, at);
         }},
        {"Menu key", [this] { PressMenuKey(); }},
        {"Shift+F10", [this] { driver.Press(Qt::Key_F10, Qt::ShiftModifier); }},
        {"Shift+F10 with the focus on Set",
         [this] {
             // The click is there to move the focus to Set.
             Click(driver.controls.set);
             driver.Press(Qt::Key_F10, Qt::ShiftModifier);
         }},
    };
    for (const auto& [what, open] : openings) {
        SCOPED_TRACE(what);
        // Each opening starts from the window active with a focus widget, as
        // a person finds it after the previous menu closed.
        ASSERT_TRUE(driver.Activate());
        // Filled with copies of the texts, so that nothing of the menu is needed once it has
        // closed.
        QStringList entries;
        const bool opened = OpenMenu(open, [&](QMenu& menu) {
            for (const QAction* action : menu.actions())
                entries << (action->isSeparator() ? kSeparator : action->text());
            menu.close();
        });
        ASSERT_TRUE(opened);
        // The comparison below starts at size - 2, index 3 for a menu of five entries, and needs
        // at least two entries to start from.
        ASSERT_GE(entries.size(), 2);
        EXPECT_EQ(entries.mid(entries.size() - 2), (QStringList{kSeparator, kAboutEntry}));
        EXPECT_TRUE(driver.window.isVisible());
    }
}

TEST_F(AboutDlgTest, MenuOpenedFromTheKeyboardStartsOnItsFirstEntry)
{
    const std::tuple<const char*, std::function<void()>, bool> openings[] = {
        {"Menu key", [this] { PressMenuKey(); }, true},
        {"Shift+F10", [this] { driver.Press(Qt::Key_F10, Qt::ShiftModifier); }, true},
        {"right click", [this] { QTest::mouseClick(driver.window.windowHandle(), Qt::RightButton, {}, QPoint(4, 4)); },
         false},
    };
    for (const auto& [what, open, fromKeyboard] : openings) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(driver.Activate());
        // These two are only compared as addresses after the menu has closed; nothing is read
        // through them.
        const QAction* active = nullptr;
        const QAction* first = nullptr;
        ASSERT_TRUE(OpenMenu(open, [&](QMenu& menu) {
            active = menu.activeAction();
            first = menu.actions().value(0);
            menu.close();
        }));
        // A menu opened with the mouse has no active entry until the pointer or a key chooses one.
        EXPECT_EQ(active, fromKeyboard ? first : nullptr);
    }
}

TEST_F(AboutDlgTest, AboutEntryOpensTheAboutBoxWhichOkEnterAndEscapeClose)
{
    const std::pair<const char*, std::function<void(CAboutDlg&)>> closings[] = {
        {"OK clicked", [](CAboutDlg& box) { Click(box.controls.ok); }},
        {"Enter", [](CAboutDlg& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); }},
        {"Escape", [](CAboutDlg& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Escape); }},
    };
    for (const auto& [what, close] : closings) {
        SCOPED_TRACE(what);
        // A variable of its own: clang before 16 cannot capture a structured binding.
        const auto& closeBox = close;
        // The box is read while it is open and checked after it has closed, so what the checks
        // need is copied into these variables.
        QString caption;
        QStringList texts;
        QString okText;
        bool iconShown = false;
        QPoint offCentre;
        bool ownerBlocked = false;
        // Has to be waiting before the menu is opened, since the key pressed in the menu is what
        // brings up the box.
        const NextModal about("CAboutDlg", [&](QWidget& modal) {
            auto& box = static_cast<CAboutDlg&>(modal);
            caption = box.windowTitle();
            texts = LabelTexts(box);
            okText = box.controls.ok->text();
            iconShown = !box.findChild<QLabel*>("IDR_MAINFRAME")->pixmap().isNull();
            ExpectControlsInside(box);
            // Measured with both windows still up, from frame to frame, so the title bars count as
            // part of each window.
            offCentre = box.frameGeometry().center() - driver.window.frameGeometry().center();
            // The box must both block input to the other windows and belong to the main window.
            ownerBlocked = QApplication::activeModalWidget() == &box && box.parentWidget() == &driver.window;
            closeBox(box);
        });
        // The entry's mnemonic, as a person would pick it.
        const bool opened = OpenMenu([this] { PressMenuKey(); },
                                     [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_A); });

        ASSERT_TRUE(opened);
        ASSERT_TRUE(about.Seen());
        // The focus check further down needs the main window active again after the box has
        // closed.
        ASSERT_TRUE(driver.Activate());
        EXPECT_EQ(caption, "Version Info ZelIpSetting");
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0], "ZelIpSetting, Version 1.0");
        // Only has to be there; its wording is left open.
        EXPECT_FALSE(texts[1].isEmpty());
        EXPECT_EQ(okText, "OK");
        EXPECT_TRUE(iconShown);
        // Allows for rounding when sizes are halved: one pixel off in each direction adds up to 2
        // and passes, while 2 and 1 make 3 and fail.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
        EXPECT_TRUE(ownerBlocked);
        EXPECT_TRUE(driver.window.isVisible());
        // The key or click that closed the box must not have ended the main window as well.
        EXPECT_EQ(driver.window.result(), 0);
        EXPECT_EQ(QApplication::focusWidget(), driver.controls.exit);
        EXPECT_TRUE(driver.messages.isEmpty());
    }
}

} // namespace

} // namespace zel::test
