#include "ui/qt/CTabIpSetting.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/PageKeyOf.h"
#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/TranslatedText.h"
#include "ui/qt/WidgetControls.h"

#include "behaviour/OctetPaste.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

using zel::DecideOctetPaste;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::DigitLineEdit;
using zel::FieldEdit;
using zel::IpSettingBehaviour;
using zel::MessageBox;
using zel::PageKeyOf;
using zel::PasteOutcome;
using zel::TabIpTemplate;
using zel::Translated;
using zel::WidgetControls;
using zel::kMostOctetDigits;

namespace {

// Whether a character follows the key press, as it would reach the page on
// Windows: Alt makes a system character instead, Backspace (also Ctrl+H)
// is left out, Delete makes none, and Escape is taken by the main window
// when pressed, before it could become one.
bool CarriesCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return false;
    default:
        return !event.text().isEmpty() && !(event.modifiers() & Qt::AltModifier);
    }
}

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromView(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

FieldEdit EditOf(const DigitLineEdit& field)
{
    const qsizetype start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    return {View(field.text()), static_cast<std::size_t>(start),
            static_cast<std::size_t>(field.selectedText().size())};
}

} // namespace

CTabIpSetting::Controls::Controls(const DialogControls& built)
    : useDhcp(built.Get<QCheckBox>(IDC_USE_DHCP))
{
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = built.Get<DigitLineEdit>(IDC_IP_1 + static_cast<int>(i));
}

CTabIpSetting::CTabIpSetting(QWidget* parent)
    : QWidget(parent)
    , controls(DialogBuilder::Build(*this, TabIpTemplate()))
{
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : children) {
        // The main window's Tab key never leads into the page; inside it,
        // the page's own keys move the focus.
        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocusPolicy(Qt::ClickFocus);
        control->installEventFilter(this);
    }
    for (DigitLineEdit* field : controls.octets) {
        connect(field, &DigitLineEdit::PasteRequested, this, [this, field](const QString& text) { OnPaste(*field, text); });
        connect(field, &DigitLineEdit::TextRefused, this,
                [this, field] { CarryOut(zel::OctetTextRefusal(FieldId(field)), *this); });
    }
    // toggled, not clicked: a screen reader's Toggle action clicks nothing.
    connect(controls.useDhcp, &QCheckBox::toggled, this, &CTabIpSetting::OnUseDhcpClicked);
    NameFieldsForScreenReaders();
    OnInitDialog();
    hide();
}

bool CTabIpSetting::PreTranslateMessage(QObject* target, QKeyEvent* event)
{
    const auto pressed = behaviour.OnKeyDown(PageKeyOf(*event));
    if (pressed.moveTo)
        Focus(*pressed.moveTo, true);
    if (pressed.consumed || !CarriesCharacter(*event))
        return pressed.consumed;
    const auto typed = behaviour.OnCharacter(event->text().front().unicode(), WidgetControls{this});
    if (!typed.moveTo)
        return false;
    // The control gets the character before the focus leaves it, as on
    // Windows, where the key-down comes before the character: a check box
    // pressed by Space is then released by the move instead of staying down.
    DeliverNow(target, event);
    Focus(*typed.moveTo, true);
    return true;
}

bool CTabIpSetting::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const int id = FieldId(watched); id != IDC_STATIC)
            behaviour.OnFieldSetFocus(id);
        return false;
    case QEvent::KeyPress:
        return !delivering && PreTranslateMessage(watched, static_cast<QKeyEvent*>(event));
    case QEvent::Shortcut:
        return watched == controls.useDhcp && OnUseDhcpShortcut();
    default:
        return false;
    }
}

// Alt+U checks the box at once and then gives it the focus, so that a
// screen reader says its new state alone (Qt would focus it first, and
// check it a moment later).
bool CTabIpSetting::OnUseDhcpShortcut()
{
    controls.useDhcp->click();
    controls.useDhcp->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void CTabIpSetting::OnInitDialog()
{
    for (DigitLineEdit* field : controls.octets)
        field->SetLimit(static_cast<int>(kMostOctetDigits));
}

void CTabIpSetting::OnUseDhcpClicked()
{
    const bool enabled = behaviour.OnUseDhcpClicked(controls.useDhcp->isChecked());
    for (DigitLineEdit* field : controls.octets)
        field->setEnabled(enabled);
}

void CTabIpSetting::OnPaste(DigitLineEdit& field, const QString& text)
{
    const PasteOutcome outcome = DecideOctetPaste(FieldId(&field), EditOf(field), View(text));
    switch (outcome.kind) {
    case PasteOutcome::Kind::Insert:
        field.insert(FromView(outcome.insertText));
        break;
    case PasteOutcome::Kind::FillRow:
        for (std::size_t i = 0; i < outcome.rowTexts.size(); ++i)
            Field(outcome.firstFieldOfRow + static_cast<int>(i))->setText(FromView(outcome.rowTexts[i]));
        break;
    case PasteOutcome::Kind::Refuse:
        CarryOut(outcome.refusal, *this);
        break;
    }
}

void CTabIpSetting::ShowMessage(const zel::Message& message)
{
    MessageBox::Show(message);
}

bool CTabIpSetting::Ask(const zel::Message& question)
{
    return MessageBox::Ask(question);
}

void CTabIpSetting::Focus(int id, bool selectText)
{
    DigitLineEdit* field = Field(id);
    field->setFocus();
    if (selectText)
        field->selectAll();
}

void CTabIpSetting::NameFieldsForScreenReaders()
{
    for (DigitLineEdit* field : controls.octets)
        field->setAccessibleName(Translated(IpSettingBehaviour::FieldName(FieldId(field))));
}

DigitLineEdit* CTabIpSetting::Field(int id) const
{
    return controls.octets.at(static_cast<std::size_t>(id - IDC_IP_1));
}

int CTabIpSetting::FieldId(const QObject* control) const
{
    const auto& octets = controls.octets;
    const auto found = std::find(octets.begin(), octets.end(), control);
    return found == octets.end() ? IDC_STATIC : IDC_IP_1 + static_cast<int>(found - octets.begin());
}

void CTabIpSetting::DeliverNow(QObject* target, QKeyEvent* event)
{
    const QScopedValueRollback guard(delivering, true);
    QCoreApplication::sendEvent(target, event);
    // Delivered, parents included: Qt must not offer it to them again.
    event->accept();
}
