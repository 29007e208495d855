#include "ui/CTabIpSetting.h"

#include "ui/DialogBuilder.h"
#include "ui/DigitLineEdit.h"
#include "ui/MessageBox.h"
#include "ui/OctetRangeMessage.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <string_view>

using zel::DialogBuilder;
using zel::DialogControls;
using zel::DigitLineEdit;
using zel::MessageBox;
using zel::NetworkFrameResult;
using zel::OctetTexts;
using zel::TabIpTemplate;
using zel::kOctetFieldCount;
using zel::kOctetRangeMessage;

namespace {

constexpr std::uint32_t kFirstFieldId = IDC_IP_1;
constexpr std::uint32_t kLastFieldId = IDC_GW_4;
constexpr int kOctetLength = 3;
constexpr std::size_t kFieldsPerRow = 4;

// Keys that move on to the next field when pressed, whatever Shift, Ctrl or
// Alt; Shift+Tab therefore moves forward too.
bool IsFieldKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab as the window system reports it
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Period: // the main keyboard's, and the keypad's with NumLock on
        return true;
    default:
        return false;
    }
}

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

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
    default: {
        const QString text = event.text();
        return !text.isEmpty() && text.front() != u'\b' && !(event.modifiers() & Qt::AltModifier);
    }
    }
}

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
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
    // toggled, not clicked: a screen reader's Toggle action clicks nothing.
    connect(controls.useDhcp, &QCheckBox::toggled, this, &CTabIpSetting::OnUseDhcpClicked);
    NameFieldsForScreenReaders();
    OnInitDialog();
    hide();
}

bool CTabIpSetting::BuildNetworkFrame()
{
    std::array<QString, kOctetFieldCount> texts;
    OctetTexts views;
    for (std::size_t i = 0; i < kOctetFieldCount; ++i) {
        texts[i] = controls.octets[i]->text();
        views[i] = View(texts[i]);
    }
    const NetworkFrameResult result = MakeNetworkFrame(controls.useDhcp->isChecked(), views);
    if (!result.ok()) {
        MessageBox::Show(tr(kOctetRangeMessage));
        controls.octets[static_cast<std::size_t>(result.badFieldIndex)]->setFocus();
        return false;
    }
    const std::size_t length = std::min(result.frame.size(), frameBuffer.size());
    std::copy_n(result.frame.begin(), length, frameBuffer.begin());
    frameLength = static_cast<std::int32_t>(length);
    return true;
}

bool CTabIpSetting::PreTranslateMessage(QObject* target, QKeyEvent* event)
{
    if (IsFieldKey(*event)) {
        if (DigitLineEdit* next = NextField()) {
            MoveOnTo(*next);
            return true;
        }
        if (IsEnter(*event))
            return true;
    }
    if (!CarriesCharacter(*event) || !CharacterCompletesOctet())
        return false;
    // The control gets the key before the focus leaves it, as on Windows,
    // where the key-down comes before the character: a check box pressed
    // by Space is then released by the move instead of staying down.
    DeliverNow(target, event);
    MoveOnTo(*NextField());
    return true;
}

void CTabIpSetting::FocusInside()
{
    DigitLineEdit* field = Field(focusedFieldId);
    if (field && field->isEnabled())
        field->setFocus(Qt::ShortcutFocusReason);
    else
        controls.useDhcp->setFocus(Qt::ShortcutFocusReason);
}

bool CTabIpSetting::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const auto id = FieldId(watched))
            OnFieldSetFocus(*id);
        return false;
    case QEvent::KeyPress:
        return !delivering && PreTranslateMessage(watched, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

void CTabIpSetting::OnInitDialog()
{
    for (DigitLineEdit* field : controls.octets)
        field->setMaxLength(kOctetLength);
    // A hidden child panel gets no default focus to name the first field.
    focusedFieldId = IDC_IP_1;
}

void CTabIpSetting::OnFieldSetFocus(unsigned id)
{
    focusedFieldId = id;
}

void CTabIpSetting::OnUseDhcpClicked()
{
    const bool enabled = !controls.useDhcp->isChecked();
    for (DigitLineEdit* field : controls.octets)
        field->setEnabled(enabled);
}

void CTabIpSetting::NameFieldsForScreenReaders()
{
    const QString rows[] = {tr("IP address"), tr("netmask"), tr("GW address")};
    for (std::size_t i = 0; i < controls.octets.size(); ++i) {
        const QString row = rows[i / kFieldsPerRow];
        controls.octets[i]->setAccessibleName(tr("%1, octet %2").arg(row).arg(i % kFieldsPerRow + 1));
        controls.octets[i]->setAccessibleDescription(tr("0 to 255"));
    }
}

DigitLineEdit* CTabIpSetting::Field(std::uint32_t id) const
{
    if (id < kFirstFieldId || id > kLastFieldId)
        return nullptr;
    return controls.octets[id - kFirstFieldId];
}

std::optional<std::uint32_t> CTabIpSetting::FieldId(const QObject* control) const
{
    const auto& octets = controls.octets;
    const auto found = std::find(octets.begin(), octets.end(), control);
    if (found == octets.end())
        return std::nullopt;
    return kFirstFieldId + static_cast<std::uint32_t>(found - octets.begin());
}

// The fields form a cycle; an id past the last names no field.
DigitLineEdit* CTabIpSetting::NextField() const
{
    if (focusedFieldId > kLastFieldId)
        return nullptr;
    return Field(focusedFieldId == kLastFieldId ? kFirstFieldId : focusedFieldId + 1);
}

// The field being filled holds two characters and only a caret, so the
// character on its way is the octet's last.
bool CTabIpSetting::CharacterCompletesOctet() const
{
    const DigitLineEdit* field = Field(focusedFieldId);
    return field && !field->hasSelectedText() && field->text().size() == 2 && NextField();
}

// Selecting the whole text lets the next key replace it. A disabled field
// does not take the focus.
void CTabIpSetting::MoveOnTo(DigitLineEdit& field)
{
    field.setFocus();
    field.selectAll();
}

void CTabIpSetting::DeliverNow(QObject* target, QKeyEvent* event)
{
    const QScopedValueRollback guard(delivering, true);
    QCoreApplication::sendEvent(target, event);
    // Delivered, parents included: Qt must not offer it to them again.
    event->accept();
}
