#include "ui/qt/DialogBuilder.h"

#include "ui/qt/CaptionLabel.h"
#include "ui/qt/ElidingLabel.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/TabControl.h"

#include "behaviour/SpokenName.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace zel {

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("DialogTemplate", text);
}

QLabel* CreateLabel(QWidget& window, const ControlTemplate& control)
{
    // A field that shows a destination's name keeps both its ends in view.
    QLabel* label = nullptr;
    if (control.captionSpan > 1)
        label = new CaptionLabel(Text(control.text), &window);
    else if (control.flags & kStaticEdge)
        (label = new ElidingLabel(Qt::ElideMiddle, &window))->setText(Text(control.text));
    else
        label = new QLabel(Text(control.text), &window);
    // A destination name is outside input: never let it be read as markup.
    label->setTextFormat(Qt::PlainText);
    if (control.flags & kStaticEdge)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QLabel* CreateIcon(QWidget& window, const ControlTemplate& control)
{
    auto* label = new QLabel(&window);
    const QRect area = DialogBuilder::ToPixels(window.font(), {0, 0, control.width, control.height});
    label->setPixmap(ProgramIcon().pixmap(area.size()));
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

bool HasCaption(const ControlTemplate& control)
{
    const bool textControl = control.kind == ControlKind::Label || control.kind == ControlKind::RadioButton ||
                             control.kind == ControlKind::CheckBox;
    return textControl && !(control.flags & kStaticEdge);
}

// The width a push button needs to show its text in its own font, with the
// style's margins around it. Its size hint would add the style's minimum
// width too, which the template's width already sets.
int TextButtonWidth(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int textWidth = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    return button.width() - contents.width() + textWidth;
}

// The installed font, or a translation, may be wider than the text the
// template was laid out for: a caption or a push button grows to the right
// rather than cut its text off.
void WidenToText(QWidget& widget, const ControlTemplate& control)
{
    if (HasCaption(control))
        widget.resize(std::max(widget.width(), widget.sizeHint().width()), widget.height());
    else if (control.kind == ControlKind::PushButton)
        widget.resize(std::max(widget.width(), TextButtonWidth(static_cast<const QPushButton&>(widget))),
                      widget.height());
}

// Screen readers would read the mnemonic marker of a Japanese text out.
void NameWithoutMnemonic(QWidget& widget, const ControlTemplate& control)
{
    const QString shown = Text(control.text);
    if (control.kind != ControlKind::Icon && shown.contains(u'&'))
        widget.setAccessibleName(QString::fromStdString(SpokenName(shown.toStdString())));
}

// A caption of one control is its buddy; of several, each keeps its name.
void TieCaption(QLabel& label, const ControlTemplate& control, const DialogControls& built)
{
    if (control.captionSpan == 1) {
        label.setBuddy(built.Get<QWidget>(control.captionOf));
        return;
    }
    QList<QWidget*> captioned;
    for (int id = control.captionOf; id < control.captionOf + control.captionSpan; ++id)
        captioned.append(built.Get<QWidget>(id));
    static_cast<CaptionLabel&>(label).SetCaptioned(captioned);
}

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
    window.setFont(TemplateFont(dialogTemplate));
    const QSize size = ToPixels(window.font(), {0, 0, dialogTemplate.width, dialogTemplate.height}).size();
    if (dialogTemplate.caption) {
        window.setWindowTitle(Text(dialogTemplate.caption));
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
    // A caption is a screen reader's label of its control (LABELLED_BY).
    std::vector<std::pair<QLabel*, const ControlTemplate*>> captions;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(window, control);
        if (control.captionOf != 0)
            captions.emplace_back(qobject_cast<QLabel*>(widget), &control);
        NameWithoutMnemonic(*widget, control);
        DialogControls::Tag(*widget, control.id);
        if (control.objectName)
            widget->setObjectName(control.objectName);
        widget->setFocusPolicy(FocusPolicy(control));
        QRect place = ToPixels(window.font(), {control.x, control.y, control.width, control.height});
        // A list's template height includes its drop-down part.
        if (control.kind == ControlKind::DropDownList)
            place.setHeight(widget->sizeHint().height());
        widget->setGeometry(place);
        WidenToText(*widget, control);
    }
    DialogControls built(window, dialogTemplate.id);
    for (const auto& [label, control] : captions)
        TieCaption(*label, *control, built);
    return built;
}

void DialogBuilder::KeepInside(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int overflow = control->geometry().right() - window.rect().right();
        if (overflow > 0)
            control->move(std::max(0, control->x() - overflow), control->y());
    }
}

QRect DialogBuilder::ToPixels(const QFont& font, const QRect& dialogUnits)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (alphabetWidth / 26 + 1) / 2;
    const int baseY = metrics.height();
    auto x = [baseX](int units) { return units * baseX / 4; };
    auto y = [baseY](int units) { return units * baseY / 8; };
    return {x(dialogUnits.x()), y(dialogUnits.y()), x(dialogUnits.width()), y(dialogUnits.height())};
}

// The Windows dialog fonts are not installed here, and each of them would
// be replaced by another family: one window would mix two fonts. The UI
// language's font (UiFont) stands in for both, at the template's size.
QFont DialogBuilder::TemplateFont(const DialogTemplate& dialogTemplate)
{
    QFont font = QApplication::font();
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
        return (control.flags & kSorted) ? new SortedComboBox(&window) : new QComboBox(&window);
    case ControlKind::Edit:
        return CreateEdit(window, control);
    case ControlKind::TabControl:
        return new TabControl(&window);
    }
    return nullptr;
}

} // namespace zel
