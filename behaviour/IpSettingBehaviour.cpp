#include "behaviour/IpSettingBehaviour.h"

#include "protocol/NetworkSettings.h"
#include "res/ResourceIds.h"

#include <array>
#include <string>

namespace zel {

namespace {

constexpr int kFirstFieldId = IDC_IP_1;
constexpr int kLastFieldId = IDC_GW_4;
constexpr char16_t kBackspace = u'\b';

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
    NetworkFrameResult result = MakeNetworkFrame(controls.Checked(IDC_USE_DHCP), views);
    if (!result.ok())
        return {{{kOctetRangeMessageContext, kOctetRangeMessage}}, kFirstFieldId + result.badFieldIndex, std::nullopt};
    return {{}, std::nullopt, std::move(result.frame)};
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
