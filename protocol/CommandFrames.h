// The four command frames of the ZEL printer. Pure, stateless builders:
// each call returns a new frame with exactly the printer's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

using CommandFrame = std::vector<std::uint8_t>;

// Octets in field order: IP address 1..4, netmask 1..4, gateway 1..4.
using NetworkOctets = std::array<std::uint8_t, 12>;

inline constexpr std::size_t kLongestFrameLength = 22;

// 01 03 00 1B 1B 50: the printer shows its network settings on its display.
CommandFrame MakeDisplayFrame();

// 01 04 00 1B 1B 4E 01: the printer takes its address by DHCP.
CommandFrame MakeDhcpFrame();

// 01 11 00 1B 1B 4C <12 octets> 1B 1B 4E 00, 22 bytes.
CommandFrame MakeStaticAddressFrame(const NetworkOctets& octets);

// 01 04 00 1B 1B 53 t, with t = 00 for the buzzer and 01 for sound.
CommandFrame MakeOutputTypeFrame(bool buzzer);
