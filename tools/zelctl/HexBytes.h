// Frames as text: two-digit upper-case hex bytes separated by spaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// "01 03 00 1B 1B 50"
std::string FormatHex(const std::vector<std::uint8_t>& bytes);

} // namespace zel
