/*
 * Builds dialogs from the resource templates into plain QDialogs and checks what comes out: ids,
 * texts, pixel geometry, hit testing, caption widths and tab order. The remaining tests drive the
 * sorted list, the digit field and the tab control directly, without a template. Every test
 * creates its own widgets, and the clipboard is the one shared thing a test writes to. A
 * QApplication must already exist, since none is made here.
 */
#include "ui/DialogBuilder.h"
#include "ui/DigitLineEdit.h"
#include "ui/SortedComboBox.h"
#include "ui/TabControl.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(DialogBuilder, CreatesEachControlWithItsIdTextAndKind)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, PortSettingsTemplate());

    EXPECT_EQ(dialog.windowTitle(), "Port settings");
    auto* ok = DialogBuilder::Control<QPushButton>(dialog, IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    auto* direct = DialogBuilder::Control<QRadioButton>(dialog, IDC_DIRECT_PORT);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->text(), "Output directly to port :");
    // Click focus leaves out the Tab flag, which is why TabOrderFollowsTemplateOrder does not find
    // this button in its chain.
    EXPECT_EQ(direct->focusPolicy(), Qt::ClickFocus);
    EXPECT_NE(DialogBuilder::Control<SortedComboBox>(dialog, IDC_PRINTER_LIST), nullptr);
    // The lookup answers null for an id this dialog does not have, and also for IDC_STATIC, which
    // is why the click test below skips controls with that id.
    EXPECT_EQ(DialogBuilder::Control(dialog, IDC_BUZZER), nullptr);
    EXPECT_EQ(DialogBuilder::Control(dialog, IDC_STATIC), nullptr);
}

// A destination's name is shown in a label: "<b>" in it is text too.
TEST(DialogBuilder, LabelsNeverReadTheirTextAsMarkup)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, MainTemplate());
    const auto labels = dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Without this check an empty list would let the loop pass without testing a single label.
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST(DialogBuilder, PlacesControlsInDialogUnitsOfTheTemplateFont)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, MainTemplate());
    const QFont& font = dialog.font();

    EXPECT_EQ(dialog.size(), DialogBuilder::ToPixels(font, {0, 0, 302, 250}).size());
    EXPECT_EQ(DialogBuilder::Control(dialog, IDC_SET)->geometry(), DialogBuilder::ToPixels(font, {173, 229, 50, 14}));

    // Four by eight dialog units stand for one average character of the font. This ties ToPixels
    // to real font metrics, where the checks above only compare the builder with ToPixels itself.
    // The width may differ by 2 pixels, the height not at all.
    const QFontMetrics metrics(font);
    const QRect fourByEight = DialogBuilder::ToPixels(font, {0, 0, 4, 8});
    EXPECT_NEAR(fourByEight.width(), metrics.averageCharWidth(), 2);
    EXPECT_EQ(fourByEight.height(), metrics.height());
}

TEST(DialogBuilder, EveryControlWithAnIdTakesTheClicksOnIt)
{
    for (const DialogTemplate* dialogTemplate :
         {&MainTemplate(), &AboutTemplate(), &PortSettingsTemplate(), &TabIpTemplate(), &TabSoundTemplate()}) {
        QDialog dialog;
        DialogBuilder::Build(dialog, *dialogTemplate);
        for (const ControlTemplate& control : dialogTemplate->controls) {
            if (control.id == IDC_STATIC)
                continue;
            SCOPED_TRACE(control.objectName);
            QWidget* widget = DialogBuilder::Control(dialog, control.id);
            // childAt returns the topmost widget at that point, so a label or frame lying over the
            // control would be found instead. A hit on a child of the control counts, as the click
            // still lands inside it.
            QWidget* hit = dialog.childAt(widget->geometry().center());
            EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit));
        }
    }
}

// The installed font may be wider than the template's: no caption is cut.
TEST(DialogBuilder, CaptionsGetTheWidthTheyNeed)
{
    for (const DialogTemplate* dialogTemplate :
         {&MainTemplate(), &AboutTemplate(), &PortSettingsTemplate(), &TabIpTemplate(), &TabSoundTemplate()}) {
        QDialog dialog;
        DialogBuilder::Build(dialog, *dialogTemplate);
        for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<const QLabel*>(control);
            // Labels with a frame or without text have no caption to cut. Push buttons are skipped
            // below because their size hint includes room around the text, so one narrower than
            // its hint may still show its caption whole.
            const bool captioned = (label && label->frameShape() == QFrame::NoFrame && !label->text().isEmpty()) ||
                                   qobject_cast<const QAbstractButton*>(control);
            if (!captioned || qobject_cast<const QPushButton*>(control))
                continue;
            SCOPED_TRACE(control->metaObject()->className() + std::string(" ") +
                         control->property("text").toString().toStdString());
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
    }
}

// A list's template height counts its drop-down part; closed, it is one line.
TEST(DialogBuilder, DropDownListsAreOneLineHigh)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, PortSettingsTemplate());
    for (const int id : {IDC_PORT_LIST, IDC_PRINTER_LIST}) {
        SCOPED_TRACE(id);
        const auto* list = DialogBuilder::Control<QComboBox>(dialog, id);
        EXPECT_EQ(list->height(), list->sizeHint().height());
        // Only the width of 216 units is compared; the 30 passed as height plays no part.
        EXPECT_EQ(list->width(), DialogBuilder::ToPixels(dialog.font(), {0, 0, 216, 30}).width());
    }
}

TEST(DialogBuilder, TabOrderFollowsTemplateOrder)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, PortSettingsTemplate());
    QWidget* first = DialogBuilder::Control(dialog, IDOK);

    QStringList chain;
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it comes back to IDOK. The test has to come
    // last, as widget equals first at the start. The ring also holds widgets that Tab skips, which
    // the policy check filters out.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(chain, (QStringList{"IDOK", "IDCANCEL", "IDC_PORT_LIST", "IDC_PRINTER_LIST"}));
}

TEST(SortedComboBox, SortsWhateverTheOrderAndSelectsNothing)
{
    SortedComboBox list;
    for (const char* text : {"lp0", "COM2", "beta", "Alpha", "com1"})
        list.AddString(text);

    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    // The order ignores case: by character code "COM2" would come before "beta" and "com1".
    EXPECT_EQ(items, (QStringList{"Alpha", "beta", "com1", "COM2", "lp0"}));
    // A plain QComboBox selects the first item added to an empty list, so this has to be prevented
    // or undone.
    EXPECT_EQ(list.currentIndex(), -1);

    list.setCurrentIndex(1);
    // "aaa" goes in front and moves "beta" from index 1 to 2; the selection must stay with the
    // item, not with the index.
    list.AddString("aaa");
    EXPECT_EQ(list.currentText(), "beta");
}

TEST(DigitLineEdit, RefusesTypedNonDigitsButKeepsPastedText)
{
    DigitLineEdit edit;
    QTest::keyClicks(&edit, "1a2.");
    EXPECT_EQ(edit.text(), "12");

    // Otherwise the pasted text would follow the "12" typed above.
    edit.clear();
    QApplication::clipboard()->setText("x-9");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "x-9");
}

TEST(TabControl, ReportsOnlyTheUsersSelectionChanges)
{
    QWidget window;
    TabControl tabs(&window);
    tabs.resize(300, 150);
    QSignalSpy changes(&tabs, &TabControl::SelChange);

    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "IPSetting");
    tabs.InsertItem(1, "Sound");
    // The first tab inserted becomes current by itself, and the spy must not have counted that as
    // a change.
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(changes.count(), 0);

    QTabBar* bar = tabs.TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(changes.count(), 1);
    // The page area starts right below the tab bar; adding tabs.y() gives the expected top in the
    // window's coordinates.
    EXPECT_EQ(tabs.DisplayRect().top(), tabs.y() + bar->sizeHint().height());
}

} // namespace
