#include "behaviour/IpSettingBehaviour.h"

#include "behaviour/AddressQuestion.h"
#include "unicode/Utf16.h"

#include "protocol/NetworkSettings.h"
#include "res/ResourceIds.h"

#include <array>
#include <string>

namespace zel {

namespace {

constexpr int kFirstFieldId = IDC_IP_1;
constexpr int kLastFieldId = IDC_GW_4;
constexpr char16_t kBackspace = u'\b';

constexpr char kContext[] = "CTabIpSetting";

constexpr Text kRows[kAddressCount] = {
    {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "IP address")},
    {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "netmask")},
    {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "GW address")},
};
constexpr Text kFieldName{kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "%1, octet %2")};
constexpr Text kFieldDescription{kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "0 to 255")};

// Why a field's text is no octet: %1 the field's name, %2 its text.
Text FaultText(OctetFault fault)
{
    switch (fault) {
    case OctetFault::None:
        break;
    case OctetFault::Empty:
        return {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "%1 is empty.")};
    case OctetFault::NotDigits:
        return {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "%1 holds \"%2\": an octet is written with the digits 0 "
                                                             "to 9 alone.")};
    case OctetFault::TooLong:
        return {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "%1 holds %2: an octet has at most 3 digits.")};
    case OctetFault::AboveRange:
        return {kContext, QT_TRANSLATE_NOOP("CTabIpSetting", "%1 holds %2, which is more than 255.")};
    }
    return {};
}

// The range message, and under it which field and why.
Message RangeMessage(int id, std::u16string_view text)
{
    return {Text{kOctetRangeMessageContext, kOctetRangeMessage},
            {FaultText(FindOctetFault(text)), {IpSettingBehaviour::FieldName(id), Wording::Verbatim(ToUtf8Shown(text))}}};
}

bool IsField(int id)
{
    return id >= kFirstFieldId && id <= kLastFieldId;
}

// The keys that move on to the next field; Shift+Tab moves forward too.
bool IsFieldKey(PageKey key)
{
    return key == PageKey::Tab || key == PageKey::Enter || key == PageKey::FullStop;
}

} // namespace

IpSettingBehaviour::IpSettingBehaviour()
    : focusedFieldId(kFirstFieldId)
{
}

IpSettingBehaviour::KeyOutcome IpSettingBehaviour::OnKeyDown(PageKey key) const
{
    if (!IsFieldKey(key))
        return {};
    if (NextField())
        return MoveOn(true);
    // Enter never reaches the main window's default button from the page.
    return {key == PageKey::Enter, std::nullopt};
}

// The field being filled holds two characters and only a caret, so the
// character on its way is the octet's last. The field named is the one
// that last had the focus, whichever control the character is for.
IpSettingBehaviour::KeyOutcome IpSettingBehaviour::OnCharacter(char16_t character, const ControlState& controls) const
{
    if (character == kBackspace || !NextField())
        return {};
    if (controls.Text(focusedFieldId).size() != kMostOctetDigits - 1 || controls.HasSelection(focusedFieldId))
        return {};
    return MoveOn(false);
}

void IpSettingBehaviour::OnFieldSetFocus(int id)
{
    focusedFieldId = id;
}

bool IpSettingBehaviour::OnUseDhcpClicked(bool checked)
{
    fieldsEnabled = !checked;
    return fieldsEnabled;
}

Decision IpSettingBehaviour::BuildNetworkFrame(const ControlState& controls) const
{
    std::array<std::u16string, kOctetFieldCount> texts;
    OctetTexts views;
    for (std::size_t i = 0; i < kOctetFieldCount; ++i) {
        texts[i] = controls.Text(kFirstFieldId + static_cast<int>(i));
        views[i] = texts[i];
    }
    const NetworkSettingsResult result = ReadNetworkSettings(controls.Checked(IDC_USE_DHCP), views);
    if (!result.ok()) {
        const int id = kFirstFieldId + result.badFieldIndex;
        const std::u16string_view bad = views[static_cast<std::size_t>(result.badFieldIndex)];
        return {{RangeMessage(id, bad)}, id, std::nullopt, std::nullopt};
    }
    const std::optional<StaticAddress> addresses = StaticAddressIn(result.content);
    return {{}, std::nullopt, BuildFrame(result.content), addresses ? AskAboutAddresses(*addresses) : std::nullopt};
}

Wording IpSettingBehaviour::FieldName(int id)
{
    const auto position = static_cast<std::size_t>(id - kFirstFieldId);
    return {kFieldName,
            {kRows[position / kOctetsPerAddress], Wording::Verbatim(std::to_string(position % kOctetsPerAddress + 1))}};
}

Text IpSettingBehaviour::FieldDescription()
{
    return kFieldDescription;
}

int IpSettingBehaviour::FocusInside() const
{
    return IsField(focusedFieldId) && fieldsEnabled ? focusedFieldId : IDC_USE_DHCP;
}

std::optional<int> IpSettingBehaviour::NextField() const
{
    if (!IsField(focusedFieldId))
        return std::nullopt;
    return focusedFieldId == kLastFieldId ? kFirstFieldId : focusedFieldId + 1;
}

// A disabled field does not take the focus; the key is used up all the same.
IpSettingBehaviour::KeyOutcome IpSettingBehaviour::MoveOn(bool consumed) const
{
    return {consumed, fieldsEnabled ? NextField() : std::nullopt};
}

} // namespace zel
