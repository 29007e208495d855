#include "tools/zelctl/HexBytes.h"

#include <cstdio>
#include <sstream>

namespace zel {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool AppendWord(std::string word, std::vector<std::uint8_t>& bytes)
{
    if (word.starts_with("0x") || word.starts_with("0X"))
        word.erase(0, 2);
    if (word.empty() || word.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < word.size(); i += 2) {
        const int high = HexDigit(word[i]);
        const int low = HexDigit(word[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return true;
}

} // namespace

std::string FormatHex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(pair);
    }
    return text;
}

HexParse ParseHex(const std::string& text)
{
    HexParse result;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (!AppendWord(word, result.bytes)) {
            result.error = "\"" + word + "\" is not hex bytes (such as 1B or 011B1B)";
            return result;
        }
    }
    return result;
}

} // namespace zel
