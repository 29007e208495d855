// Turns the "Use DHCP" choice and the twelve octet texts of the IP page
// into the network frame, or names the first field that holds no octet.
#pragma once

#include "protocol/CommandFrames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zel {

inline constexpr std::size_t kOctetFieldCount = 12;

using OctetTexts = std::array<std::u16string_view, kOctetFieldCount>;

struct NetworkSettingsResult {
    FrameContent content;   // meaningless when a field is bad
    int badFieldIndex = -1; // position 0..11 of the first bad text, or -1

    bool ok() const { return badFieldIndex < 0; }
};

struct NetworkFrameResult {
    CommandFrame frame;     // empty when a field is bad
    int badFieldIndex = -1; // position 0..11 of the first bad text, or -1

    bool ok() const { return badFieldIndex < 0; }
};

// The leading decimal integer of text, read like C's atoi: white space,
// one sign, digits up to the first non-digit; no digits give 0; values
// beyond 32 bits saturate.
std::int32_t OctetValue(std::u16string_view text);

// With useDhcp the texts are not looked at. Otherwise every text must be
// non-empty with a value in 0..255; the first that is not is reported.
NetworkSettingsResult ReadNetworkSettings(bool useDhcp, const OctetTexts& texts);

} // namespace zel

// The frame of ReadNetworkSettings, by the same rules.
zel::NetworkFrameResult MakeNetworkFrame(bool useDhcp, const zel::OctetTexts& texts);
