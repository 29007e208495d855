/*
 * Checks a window's layout with googletest expectations and reports which font families its texts
 * really use. The Expect functions walk the window's child widgets, skip those not visible to it
 * and record each misfit as a non-fatal failure, so one run shows them together.
 * ExpectControlsInside and ExpectTextsFit take direct children only, whose geometry is already in
 * the window's coordinates, while ExpectTitleAndTextsShown finds labels at any depth and has to
 * map them. DrawnFamilies expects nothing itself: it lays out the texts of the window and its
 * descendants, hidden ones too, and returns what Qt chose.
 */
#include "tests/ui/qt/LayoutChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace zel::test {

namespace {

// A check box wider than its box and caption leaves blank room at its end,
// which may well be covered.
QRect NeededPart(const QWidget& control)
{
    // A plain widget without a layout has an invalid size hint, so its whole geometry counts as
    // needed.
    const QSize hint = control.sizeHint();
    if (!hint.isValid())
        return control.geometry();
    // boundedTo takes the smaller of each dimension: a control of 200x20 with a hint of 90x24
    // needs 90x20. A control squeezed below its hint is therefore not enlarged here; the text
    // checks have to notice that.
    return {control.pos(), control.size().boundedTo(hint)};
}

// What a window manager draws beside the title: its icon and close button,
// each a square about two lines high, at the least.
constexpr int kTitleBarRoomInLines = 4;

std::string Describe(const QWidget& widget)
{
    return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString();
}

void ExpectLabelShown(const QWidget& window, const QLabel& label)
{
    // A label may sit inside a nested widget, where its own position is relative to that parent,
    // so it is mapped to the window first.
    const QRect place(label.mapTo(&window, QPoint(0, 0)), label.size());
    EXPECT_TRUE(window.rect().contains(place)) << Describe(label) << " lies outside " << Describe(window);
    // A wrapped label trades width for height, so only the height it needs at its present width
    // tells whether a line is lost. Without wrapping the width decides.
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width()))
            << Describe(label) << " cuts off its wrapped text: " << label.text().toStdString();
    } else {
        EXPECT_GE(label.width(), label.sizeHint().width())
            << Describe(label) << " cuts off its text: " << label.text().toStdString();
    }
}

QString TextOf(const QWidget& control)
{
    // Check boxes, radio buttons and push buttons are all covered by QAbstractButton. Any other
    // control yields an empty string, which the callers take as having no text to check.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

// Where the style draws a control's text: beside a check box's or radio
// button's indicator, inside a push button's margins, inside a label's frame.
QRect TextArea(const QWidget& control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button == nullptr)
        return control.contentsRect();
    QStyleOptionButton option;
    // Copies the button's size, font and state into the option, as the style works out the
    // rectangle from these.
    option.initFrom(button);
    option.text = button->text();
    // Push button contents serve for each button that is neither a check box nor a radio button. A
    // default push button is marked as such, because a style may keep room for an extra frame
    // around it.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return button->style()->subElementRect(element, &option, button);
}

// Controls whose text or input area another control's text must not cover.
bool IsControl(const QWidget& widget)
{
    // Combo boxes and line edits give no text through TextOf, so they are named here or a caption
    // running into them would go unnoticed.
    return !TextOf(widget).isEmpty() || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget);
}

} // namespace

void ExpectControlsInside(const QWidget& window)
{
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&window))
            continue;
        const QRect needed = NeededPart(*control);
        EXPECT_TRUE(window.rect().contains(needed))
            << control->metaObject()->className() << " " << control->objectName().toStdString() << " needs "
            << needed.x() << "," << needed.y() << " " << needed.width() << "x" << needed.height() << " in "
            << window.metaObject()->className() << " of " << window.width() << "x" << window.height();
    }
}

void ExpectTitleAndTextsShown(const QWidget& window)
{
    // Title bars are often drawn in bold.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // With a bold line height of 16, the icon and close button take 4 * 16 = 64 pixels, so a title
    // 150 pixels wide needs a window of at least 214.
    const int needed = title.horizontalAdvance(window.windowTitle()) + kTitleBarRoomInLines * title.height();
    EXPECT_GE(window.width(), needed) << "the title \"" << window.windowTitle().toStdString() << "\" is cut off";
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window))
            ExpectLabelShown(window, *label);
    }
}

void ExpectTextsFit(const QWidget& window)
{
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : children) {
        const QString text = TextOf(*control);
        if (!control->isVisibleTo(&window) || text.isEmpty())
            continue;
        // The flag leaves out the ampersand that marks a shortcut, so "&Exit" is measured as
        // "Exit". For a text with line breaks, the width is that of its longest line.
        const int needed = control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
        EXPECT_LE(needed, TextArea(*control).width())
            << Describe(*control) << " cuts off \"" << text.toStdString() << "\"";
        // Only a control with text gets this far, so two input fields are not compared with each
        // other. Two overlapping controls that both have text are reported from either side.
        for (const QWidget* other : children) {
            if (other == control || !other->isVisibleTo(&window) || !IsControl(*other))
                continue;
            // Comparing the needed parts rather than the full geometry lets a neighbour cover the
            // blank end of a wide check box.
            EXPECT_FALSE(NeededPart(*control).intersects(NeededPart(*other)))
                << Describe(*control) << " \"" << text.toStdString() << "\" runs into "
                << Describe(*other);
        }
    }
}

namespace {

// Gathers each text the control can come to show, so a combo box gives all its items and a tab bar
// all its tabs, not just the current one.
QStringList DrawnTexts(const QWidget& control)
{
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        texts << button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        texts << box->title();
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(&control)) {
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    }
    // A null QString equals an empty one, so this drops empty captions too, which would produce no
    // glyphs.
    texts.removeAll(QString());
    return texts;
}

// A font is proportional when an i is narrower than a W.
bool Proportional(const QRawFont& font)
{
    // Advances of 4 and 13 make a font proportional, 8 and 8 do not. The size check guards the two
    // at() calls, and a font that does not yield both advances counts as not proportional.
    const QList<QPointF> advances = font.advancesForGlyphIndexes(font.glyphIndexesForString("iW"));
    return advances.size() == 2 && advances.at(0).x() < advances.at(1).x();
}

} // namespace

QMap<QString, bool> DrawnFamilies(const QWidget& window)
{
    // findChildren does not return the window itself, so it goes in first.
    QList<const QWidget*> controls{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        controls << child;
    QMap<QString, bool> families;
    for (const QWidget* control : controls) {
        for (const QString& text : DrawnTexts(*control)) {
            // Nothing is painted: the layout is built only to make Qt pick glyphs, and lines may
            // be created only between beginLayout and endLayout.
            QTextLayout layout(text, control->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // One text can give several runs, since glyphs borrowed from another family come in a
            // run with that font. A family met again just replaces its own entry.
            for (const QGlyphRun& run : layout.glyphRuns())
                families.insert(run.rawFont().familyName(), Proportional(run.rawFont()));
        }
    }
    return families;
}

} // namespace zel::test
