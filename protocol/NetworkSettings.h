// Turns the "Use DHCP" choice and the twelve octet texts of the IP page
// into the network frame, or names the first field that holds no octet.
#pragma once

#include "protocol/CommandFrames.h"

#include <array>
#include <cstdint>
#include <optional>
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

// The octet of a text of 1 to 3 ASCII digits ("007" is 7) with a value of
// 0 to 255; nothing for any other text, so that no address is sent but
// the one the text shows.
std::optional<std::uint8_t> OctetValue(std::u16string_view text);

// With useDhcp the texts are not looked at. Otherwise every text must be
// an octet by OctetValue; the first that is not is reported.
NetworkSettingsResult ReadNetworkSettings(bool useDhcp, const OctetTexts& texts);

} // namespace zel

// The frame of ReadNetworkSettings, by the same rules.
zel::NetworkFrameResult MakeNetworkFrame(bool useDhcp, const zel::OctetTexts& texts);
