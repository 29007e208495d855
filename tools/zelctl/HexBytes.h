// Frames as text: two-digit upper-case hex bytes separated by spaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// "01 03 00 1B 1B 50"
std::string FormatHex(const std::vector<std::uint8_t>& bytes);

struct HexParse {
    std::vector<std::uint8_t> bytes;
    std::string error; // empty when every word was read
};

// Reads words separated by white space, each an even number of hex digits
// with an optional 0x: "01 03 00", "010300" and "0x01 0x03" all read alike.
HexParse ParseHex(const std::string& text);

} // namespace zel
