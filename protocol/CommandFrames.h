// The four command frames of the ZEL printer. Pure, stateless builders:
// each call returns a new frame with exactly the printer's bytes.
#pragma once

#include "protocol/FrameTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

using CommandFrame = std::vector<std::uint8_t>;

// Octets in field order: IP address 1..4, netmask 1..4, gateway 1..4.
using NetworkOctets = std::array<std::uint8_t, 12>;

inline constexpr std::size_t kLongestFrameLength = 22;

// What a frame asks of the printer: its kind and, in frame order, the
// argument bytes that its layout leaves to the sender.
struct FrameContent {
    FrameKind kind = FrameKind::Display;
    std::vector<std::uint8_t> chosen;

    bool operator==(const FrameContent&) const = default;
};

FrameContent DisplayContent();
FrameContent DhcpContent();
FrameContent StaticAddressContent(const NetworkOctets& octets);
FrameContent OutputTypeContent(bool buzzer);

// The bytes of the frame; empty when content.chosen does not hold as many
// bytes as the layout leaves to the sender.
CommandFrame BuildFrame(const FrameContent& content);

// What the printer does for the frame, e.g. "network: DHCP"; empty when
// content does not fit its layout.
std::string Describe(const FrameContent& content);

} // namespace zel

// 01 03 00 1B 1B 50: the printer shows its network settings on its display.
zel::CommandFrame MakeDisplayFrame();

// 01 04 00 1B 1B 4E 01: the printer takes its address by DHCP.
zel::CommandFrame MakeDhcpFrame();

// 01 11 00 1B 1B 4C <12 octets> 1B 1B 4E 00, 22 bytes.
zel::CommandFrame MakeStaticAddressFrame(const zel::NetworkOctets& octets);

// 01 04 00 1B 1B 53 t, with t = 00 for the buzzer and 01 for sound.
zel::CommandFrame MakeOutputTypeFrame(bool buzzer);
