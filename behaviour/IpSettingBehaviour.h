// What the IP settings page decides: where its keys move the focus, which
// keys it consumes, the network frame for "Set" or the field to correct
// (pastes: OctetPaste.h). The page's host feeds it the events of its
// controls and carries out what it says.
#pragma once

#include "behaviour/ControlState.h"
#include "behaviour/Decision.h"
#include "behaviour/PageKey.h"

#include <optional>

namespace zel {

class IpSettingBehaviour {
public:
    struct KeyOutcome {
        bool consumed = false;     // the key goes no further
        std::optional<int> moveTo; // give this field the focus and select its text
    };

    IpSettingBehaviour();

    // A key pressed on any control of the page, before the control or the
    // main window sees it.
    KeyOutcome OnKeyDown(PageKey key) const;

    // A character typed on any control of the page, after OnKeyDown let its
    // key pass. It is never consumed: it reaches the control it was typed
    // into, also when the focus moves on (the host delivers it first).
    KeyOutcome OnCharacter(char16_t character, const ControlState& controls) const;

    // An octet field received the focus.
    void OnFieldSetFocus(int id);

    // "Use DHCP" toggled; returns whether the twelve fields are enabled now.
    // Their texts stay.
    bool OnUseDhcpClicked(bool checked);

    // The DHCP or static-address frame, with the question of
    // AskAboutAddresses for a static address that may not work; or, for the
    // first field that holds no octet, the range message with that field
    // and why under it, and that field to focus (its text not selected).
    Decision BuildNetworkFrame(const ControlState& controls) const;

    // What a screen reader calls the octet field id (IDC_IP_1 to IDC_GW_4):
    // "IP address, octet 2".
    static Wording FieldName(int id);
    // What it says of every octet field's range.
    static Text FieldDescription();

    // Where the focus goes into the page from outside: the field that had
    // it last, or "Use DHCP" while the fields are disabled.
    int FocusInside() const;

    // The octet field that last received the focus; IDC_IP_1 from the start.
    int focusedFieldId;
    bool fieldsEnabled = true;

private:
    // The field after focusedFieldId, round the cycle; none past the last.
    std::optional<int> NextField() const;
    KeyOutcome MoveOn(bool consumed) const;
};

} // namespace zel
