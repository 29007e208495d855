/*
 * Lays out a window from a template measured in dialog units, which scale with the font. Build
 * sets the font first, makes the controls in template order through CreateControl, then tags and
 * places them, and links captions to their controls last. The helpers in the unnamed namespace
 * create the kinds that need extra setup and decide which controls may grow and how they take the
 * focus. The window owns the widgets as their parent, so nothing here deletes them.
 */
#include "ui/DialogBuilder.h"

#include "ui/DigitLineEdit.h"
#include "ui/ProgramIcon.h"
#include "ui/SortedComboBox.h"
#include "ui/TabControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace zel {

namespace {

// The lookup uses the context "DialogTemplate"; a text without a translation comes back as it is.
QString Text(const char* text)
{
    return QCoreApplication::translate("DialogTemplate", text);
}

// The Windows dialog fonts are rarely installed; these come closest.
void SubstituteWindowsFonts()
{
    // The initialiser of a static local runs once, so building further windows does not register
    // the substitutes again.
    static const bool done = [] {
        QFont::insertSubstitutions("MS Shell Dlg", {"Tahoma", "Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("MS UI Gothic", {"IPAGothic", "Noto Sans CJK JP", "DejaVu Sans"});
        return true;
    }();
    Q_UNUSED(done);
}

QLabel* CreateLabel(QWidget& window, const ControlTemplate& control)
{
    auto* label = new QLabel(Text(control.text), &window);
    // A destination name is outside input: never let it be read as markup.
    label->setTextFormat(Qt::PlainText);
    if (control.flags & kStaticEdge)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QLabel* CreateIcon(QWidget& window, const ControlTemplate& control)
{
    auto* label = new QLabel(&window);
    // The picture is requested in the pixel size the template's units give in this window's font,
    // so it scales with the text around it.
    const QRect area = DialogBuilder::ToPixels(window.font(), {0, 0, control.width, control.height});
    label->setPixmap(ProgramIcon().pixmap(area.size()));
    // A picture has no words for a screen reader, so the template's text becomes its name.
    label->setAccessibleName(Text(control.text));
    return label;
}

// A group box only frames the controls in it; it comes later in the
// template than some of them, yet must not take their clicks.
QGroupBox* CreateGroupBox(QWidget& window, const ControlTemplate& control)
{
    auto* box = new QGroupBox(Text(control.text), &window);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QPushButton* CreatePushButton(QWidget& window, const ControlTemplate& control)
{
    auto* button = new QPushButton(Text(control.text), &window);
    button->setDefault(control.flags & kDefaultButton);
    return button;
}

QLineEdit* CreateEdit(QWidget& window, const ControlTemplate& control)
{
    if (control.flags & kDigitsOnly)
        return new DigitLineEdit(&window);
    return new QLineEdit(&window);
}

// Tells which controls Build may widen to fit their text. A label with a sunken edge is excluded:
// its frame keeps the template's width however long the text is.
bool HasCaption(const ControlTemplate& control)
{
    const bool textControl = control.kind == ControlKind::Label || control.kind == ControlKind::RadioButton ||
                             control.kind == ControlKind::CheckBox;
    return textControl && !(control.flags & kStaticEdge);
}

// Tab stops only at controls flagged kTabStop; the others take the focus on a click. Labels, icons
// and group boxes refuse it whatever their flags say.
Qt::FocusPolicy FocusPolicy(const ControlTemplate& control)
{
    if (control.kind == ControlKind::Label || control.kind == ControlKind::Icon ||
        control.kind == ControlKind::GroupBox)
        return Qt::NoFocus;
    return (control.flags & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

} // namespace

DialogControls DialogBuilder::Build(QWidget& window, const DialogTemplate& dialogTemplate)
{
    // ToPixels and the size hints below depend on this font, which the children inherit, so it
    // must be set before anything is measured.
    window.setFont(TemplateFont(dialogTemplate));
    const QSize size = ToPixels(window.font(), {0, 0, dialogTemplate.width, dialogTemplate.height}).size();
    // Only a window with a caption gets a fixed size; one without can still be resized afterwards.
    if (dialogTemplate.caption) {
        window.setWindowTitle(Text(dialogTemplate.caption));
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
    // A caption is a screen reader's label of its control (LABELLED_BY).
    std::vector<std::pair<QLabel*, int>> captions;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(window, control);
        // A caption can come before its control in the template, so the pair is kept until all
        // controls exist.
        if (control.captionOf != 0)
            captions.emplace_back(qobject_cast<QLabel*>(widget), control.captionOf);
        DialogControls::Tag(*widget, control.id);
        if (control.objectName)
            widget->setObjectName(control.objectName);
        widget->setFocusPolicy(FocusPolicy(control));
        QRect place = ToPixels(window.font(), {control.x, control.y, control.width, control.height});
        // A list's template height includes its drop-down part.
        if (control.kind == ControlKind::DropDownList)
            place.setHeight(widget->sizeHint().height());
        // The installed font may be wider than the one the template was
        // laid out with: let a caption grow rather than cut it off.
        if (HasCaption(control))
            place.setWidth(std::max(place.width(), widget->sizeHint().width()));
        widget->setGeometry(place);
    }
    DialogControls built(window, dialogTemplate.id);
    // The buddy also receives the focus when the label's mnemonic is pressed.
    for (const auto& [label, captioned] : captions)
        label->setBuddy(built.Get<QWidget>(captioned));
    return built;
}

// Scales each of the four values on its own and drops the fraction. With an alphabet 312 pixels
// wide and a font height of 13, baseX is (312 / 26 + 1) / 2 = 6 and baseY is 13, so 50 by 14 units
// become 50 * 6 / 4 = 75 by 14 * 13 / 8 = 22 pixels.
QRect DialogBuilder::ToPixels(const QFont& font, const QRect& dialogUnits)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The string has 52 letters, so dividing by 26 gives twice the average width; adding 1 before
    // halving rounds to the nearest pixel.
    const int baseX = (alphabetWidth / 26 + 1) / 2;
    const int baseY = metrics.height();
    // Multiplying first matters in integer arithmetic: 3 units at baseX 6 give 18 / 4 = 4, while 3
    // / 4 would already be 0.
    auto x = [baseX](int units) { return units * baseX / 4; };
    auto y = [baseY](int units) { return units * baseY / 8; };
    return {x(dialogUnits.x()), y(dialogUnits.y()), x(dialogUnits.width()), y(dialogUnits.height())};
}

QFont DialogBuilder::TemplateFont(const DialogTemplate& dialogTemplate)
{
    SubstituteWindowsFonts();
    QFont font(dialogTemplate.fontFamily);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

QWidget* DialogBuilder::CreateControl(QWidget& window, const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::PushButton:
        return CreatePushButton(window, control);
    case ControlKind::GroupBox:
        return CreateGroupBox(window, control);
    case ControlKind::Label:
        return CreateLabel(window, control);
    case ControlKind::Icon:
        return CreateIcon(window, control);
    case ControlKind::RadioButton:
        return new QRadioButton(Text(control.text), &window);
    case ControlKind::CheckBox:
        return new QCheckBox(Text(control.text), &window);
    case ControlKind::DropDownList:
        // Both are handled as a QComboBox from here on; a caller needs the SortedComboBox type to
        // reach AddString.
        return (control.flags & kSorted) ? new SortedComboBox(&window) : new QComboBox(&window);
    case ControlKind::Edit:
        return CreateEdit(window, control);
    case ControlKind::TabControl:
        return new TabControl(&window);
    }
    return nullptr;
}

} // namespace zel
