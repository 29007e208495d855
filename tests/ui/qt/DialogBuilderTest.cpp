/*
 * Checks the widgets that DialogBuilder makes from dialog templates, and three custom controls.
 * The DialogBuilder tests build a template into a fresh QDialog, then compare the controls,
 * fetched by id from the returned DialogControls or found among the dialog's children, with the
 * template's values or Qt's size hints. Expected positions come from DialogBuilder::ToPixels with
 * the dialog's own font, so they do not depend on which font is installed. The last tests drive
 * SortedComboBox, DigitLineEdit and TabControl alone, without a template.
 */
#include "tests/ui/qt/MouseInput.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/ElidingLabel.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/TabControl.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QAccessible>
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

#include <functional>
#include <stdexcept>

namespace zel::test {

namespace {

TEST(DialogBuilder, CreatesEachControlWithItsIdTextAndKind)
{
    QDialog dialog;
    const DialogControls built = DialogBuilder::Build(dialog, PortSettingsTemplate());

    EXPECT_EQ(dialog.windowTitle(), "Port settings");
    const auto* ok = built.Get<QPushButton>(IDOK);
    EXPECT_EQ(ok->objectName(), "IDOK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    const auto* direct = built.Get<QRadioButton>(IDC_DIRECT_PORT);
    EXPECT_EQ(direct->objectName(), "IDC_DIRECT_PORT");
    EXPECT_EQ(direct->text(), "Output &directly to port :");
    // Click focus lets the mouse focus the radio button while Tab passes it by;
    // TabOrderFollowsTemplateOrder relies on this.
    EXPECT_EQ(direct->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(built.Get<SortedComboBox>(IDC_PRINTER_LIST)->objectName(), "IDC_PRINTER_LIST");
}

// A window that asks for a control its template lacks, or for another kind,
// must stop at construction with the ids in the message, not get a null.
TEST(DialogBuilder, AControlMissingOrOfAnotherKindStopsTheWindowLoudly)
{
    // Two controls share IDOK on purpose. Building this template succeeds; the clash shows only
    // when the id is asked for.
    const DialogTemplate twice{999, "Twice", 100, 40, "MS Shell Dlg", 8,
                               {{IDOK, "IDOK", ControlKind::PushButton, "OK", 5, 5, 40, 14, kTabStop},
                                {IDOK, "IDOK", ControlKind::PushButton, "Again", 50, 5, 40, 14, kTabStop}}};
    struct Case {
        const char* what;
        // Held by reference, so a template must outlive the table; that is why the one with the
        // doubled id is a named local declared before it.
        const DialogTemplate& dialogTemplate;
        // The widget type is a template argument of Get, fixed at compile time, so each row brings
        // its own call instead of a type value.
        std::function<void(const DialogControls&)> get;
        const char* says;
    };
    // The first three rows fail on the number of controls found, 0 or 2 where one is needed, and
    // the last two on the kind of the one found. Controls with IDC_STATIC cannot be fetched at
    // all: the count for -1 is 0.
    const Case cases[] = {
        {"another template's id", PortSettingsTemplate(),
         [](const DialogControls& built) { built.Get<QRadioButton>(IDC_BUZZER); },
         "window template 129 has 0 controls with id 1028, not one"},
        {"a control without id", PortSettingsTemplate(),
         [](const DialogControls& built) { built.Get<QWidget>(IDC_STATIC); },
         "window template 129 has 0 controls with id -1, not one"},
        {"an id given twice", twice, [](const DialogControls& built) { built.Get<QPushButton>(IDOK); },
         "window template 999 has 2 controls with id 1, not one"},
        {"a list taken as a radio button", PortSettingsTemplate(),
         [](const DialogControls& built) { built.Get<QRadioButton>(IDC_PORT_LIST); },
         "window template 129: control 1009 is a zel::SortedComboBox, not a QRadioButton"},
        {"a button taken as a field", PortSettingsTemplate(),
         [](const DialogControls& built) { built.Get<DigitLineEdit>(IDOK); },
         "window template 129: control 1 is a QPushButton, not a zel::DigitLineEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        // Build stays outside the try block: an exception thrown here would fail the test rather
        // than pass for the one expected from Get.
        const DialogControls built = DialogBuilder::Build(dialog, c.dialogTemplate);
        try {
            c.get(built);
            // Without this line a Get that returned normally would let the row pass.
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& failure) {
            EXPECT_STREQ(failure.what(), c.says);
        }
    }
}

// A destination's name is shown in a label: "<b>" in it is text too.
TEST(DialogBuilder, LabelsNeverReadTheirTextAsMarkup)
{
    QDialog dialog;
    DialogBuilder::Build(dialog, MainTemplate());
    // Direct children only, to leave out labels that a control may hold inside itself. The check
    // for an empty list keeps the loop from passing without having looked at a label.
    const auto labels = dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

// A name longer than the Output field (127 characters, as CUPS allows)
// ends in an ellipsis in the middle, both ends in view; the label's text
// and what a screen reader reads stay whole.
TEST(DialogBuilder, ALongNameEndsInAnEllipsisAndIsReadWhole)
{
    QDialog dialog;
    const DialogControls built = DialogBuilder::Build(dialog, MainTemplate());
    auto* field = built.Get<ElidingLabel>(IDC_OUTPUT_NAME);
    dialog.show();
    // 8 characters, 111 times x and 8 more make 127. The two ends differ, so the checks below can
    // tell that both are still in view.
    const QString longName = "Braille_" + QString(111, 'x') + "_Floor_2";
    ASSERT_EQ(longName.size(), 127);
    const struct {
        QString name;
        bool cut;
    } cases[] = {{"Zel", false}, {longName, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        field->setText(c.name);
        const QString shown = field->ShownText();
        // Works both ways: the short name must be shown unchanged, and the long one must not be.
        EXPECT_EQ(shown != c.name, c.cut) << shown.toStdString();
        EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->contentsRect().width());
        EXPECT_EQ(field->text(), c.name);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), c.name);
        if (c.cut) {
            EXPECT_TRUE(shown.startsWith("Braille_")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith("_Floor_2")) << shown.toStdString();
            // U+2026 is the single ellipsis character, not three full stops.
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        }
    }
}

TEST(DialogBuilder, PlacesControlsInDialogUnitsOfTheTemplateFont)
{
    QDialog dialog;
    const DialogControls built = DialogBuilder::Build(dialog, MainTemplate());
    const QFont& font = dialog.font();

    EXPECT_EQ(dialog.size(), DialogBuilder::ToPixels(font, {0, 0, 302, 250}).size());
    EXPECT_EQ(built.Get<QPushButton>(IDC_SET)->geometry(), DialogBuilder::ToPixels(font, {173, 229, 50, 14}));

    const QFontMetrics metrics(font);
    // A dialog unit is a quarter of the font's average character width across and an eighth of its
    // height down, so 4 by 8 units cover one character cell. The width may differ by 2 pixels, the
    // height not at all.
    const QRect fourByEight = DialogBuilder::ToPixels(font, {0, 0, 4, 8});
    EXPECT_NEAR(fourByEight.width(), metrics.averageCharWidth(), 2);
    EXPECT_EQ(fourByEight.height(), metrics.height());
}

TEST(DialogBuilder, EveryControlWithAnIdTakesTheClicksOnIt)
{
    for (const DialogTemplate* dialogTemplate :
         {&MainTemplate(), &AboutTemplate(), &PortSettingsTemplate(), &TabIpTemplate(), &TabSoundTemplate()}) {
        QDialog dialog;
        const DialogControls built = DialogBuilder::Build(dialog, *dialogTemplate);
        for (const ControlTemplate& control : dialogTemplate->controls) {
            // Get would throw for this id, as controls without an id of their own cannot be looked
            // up.
            if (control.id == IDC_STATIC)
                continue;
            SCOPED_TRACE(control.objectName);
            QWidget* widget = built.Get<QWidget>(control.id);
            // Finds the child on top at the control's centre, so a later sibling lying over the
            // control would be caught here. A hit on a part inside the control counts as the
            // control's own; no hit at all fails, as isAncestorOf is false for null.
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
            // Takes unframed labels with text and buttons of every kind; the next condition drops
            // push buttons again, which leaves radio buttons and check boxes. Push buttons keep
            // their template size, as the geometry expected of IDC_SET above shows.
            const bool captioned = (label && label->frameShape() == QFrame::NoFrame && !label->text().isEmpty()) ||
                                   qobject_cast<const QAbstractButton*>(control);
            if (!captioned || qobject_cast<const QPushButton*>(control))
                continue;
            SCOPED_TRACE(control->metaObject()->className() + std::string(" ") +
                         control->property("text").toString().toStdString());
            // Wider than needed is fine, so this is no test for equality.
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
    }
}

// A list's template height counts its drop-down part; closed, it is one line.
TEST(DialogBuilder, DropDownListsAreOneLineHigh)
{
    QDialog dialog;
    const DialogControls built = DialogBuilder::Build(dialog, PortSettingsTemplate());
    for (const int id : {IDC_PORT_LIST, IDC_PRINTER_LIST}) {
        SCOPED_TRACE(id);
        const auto* list = built.Get<QComboBox>(id);
        EXPECT_EQ(list->height(), list->sizeHint().height());
        // Only the width of 216 units is compared; the 30 is a filler that does not affect it.
        EXPECT_EQ(list->width(), DialogBuilder::ToPixels(dialog.font(), {0, 0, 216, 30}).width());
    }
}

TEST(DialogBuilder, TabOrderFollowsTemplateOrder)
{
    QDialog dialog;
    const DialogControls built = DialogBuilder::Build(dialog, PortSettingsTemplate());
    QWidget* first = built.Get<QPushButton>(IDOK);

    QStringList chain;
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at IDOK. It passes through
    // widgets that Tab skips as well, and only those with Tab focus are noted; the two radio
    // buttons are therefore missing from the expected list.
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
    // The order ignores case: a case-sensitive sort would give Alpha, COM2, beta, com1, lp0
    // instead.
    list.SetItems({"lp0", "COM2", "beta", "Alpha", "com1"});

    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    EXPECT_EQ(items, (QStringList{"Alpha", "beta", "com1", "COM2", "lp0"}));
    // A plain QComboBox selects the first item added to it when empty; here nothing may be chosen
    // until the user does so.
    EXPECT_EQ(list.currentIndex(), -1);

    // Index 1 is beta. The new list puts aaa in front, so beta moves to index 2: the selection
    // must follow the text, not the index. When the text is gone, the selection goes back to -1
    // instead of passing to a neighbour.
    list.setCurrentIndex(1);
    list.SetItems({"lp0", "COM2", "beta", "aaa", "Alpha", "com1"});
    EXPECT_EQ(list.currentText(), "beta");
    list.SetItems({"lp0", "Alpha"});
    EXPECT_EQ(list.currentIndex(), -1) << "the chosen item is gone";
}

// What a paste does is its page's decision, never cut by the field itself.
TEST(DigitLineEdit, RefusesTypedNonDigitsAndHandsPastedTextOnWhole)
{
    DigitLineEdit edit;
    // The a and the full stop are dropped one by one, and the digits around them stay.
    QTest::keyClicks(&edit, "1a2.");
    EXPECT_EQ(edit.text(), "12");

    edit.clear();
    QSignalSpy pastes(&edit, &DigitLineEdit::PasteRequested);
    // Mixed on purpose: filtering the paste like typed keys would leave 9000 in the field. Instead
    // the field stays empty and the signal carries all six characters.
    QApplication::clipboard()->setText("x-9000");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    ASSERT_EQ(pastes.count(), 1);
    EXPECT_EQ(pastes.at(0).at(0).toString(), "x-9000");
}

TEST(TabControl, ReportsOnlyTheUsersSelectionChanges)
{
    QWidget window;
    TabControl tabs(&window);
    tabs.resize(300, 150);
    QSignalSpy changes(&tabs, &TabControl::SelChange);

    // No tab, no selection: -1. Inserting the first tab makes it current, but that is the
    // program's doing, so the spy must still count 0 after both insertions.
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "IPSetting");
    tabs.InsertItem(1, "Sound");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(changes.count(), 0);

    QTabBar* bar = tabs.TabBar();
    // A click on the second tab is the user's change and must be reported exactly once.
    ClickTab(bar, 1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(changes.count(), 1);
    // The display area starts right below the tab bar, measured in the parent's coordinates, hence
    // the added y of the control.
    EXPECT_EQ(tabs.DisplayRect().top(), tabs.y() + bar->sizeHint().height());
}

} // namespace

} // namespace zel::test
