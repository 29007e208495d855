// An IPv4 address as the frames carry it: four octets, the first the
// highest.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zel {

using Ipv4Address = std::array<std::uint8_t, 4>;

// The first four octets, written as "192.168.0.10".
std::string DottedAddress(std::span<const std::uint8_t> octets);

} // namespace zel
