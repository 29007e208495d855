#include "tools/zelctl/HexBytes.h"

#include <cstdio>

namespace zel {

std::string FormatHex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        // Appended apart: GCC 12 at -O3 takes `"" + std::string` for an
        // overlapping copy (-Wrestrict, a false alarm).
        if (!text.empty())
            text += ' ';
        text += pair;
    }
    return text;
}

} // namespace zel
