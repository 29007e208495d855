// Fuzzes MakeNetworkFrame against a reference of the octet rules written
// here on its own: strtol-like reading of a UTF-16 text (white space, one
// sign, digits up to the first non-digit, saturation at 32 bits), an empty
// text is bad, the first bad position is reported. Any disagreement aborts.
//
// Input: byte 0 is the DHCP flag (odd: checked); the rest is UTF-16LE code
// units, the twelve texts separated by U+FFFF. Missing texts are empty,
// texts after the twelfth and an odd last byte are ignored.
#include "protocol/NetworkSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using zel::CommandFrame;
using zel::NetworkFrameResult;
using zel::OctetTexts;
using zel::OctetValue;
using zel::kOctetFieldCount;

namespace {

constexpr char16_t kSeparator = 0xFFFF;

struct Input {
    bool useDhcp = false;
    std::array<std::u16string, kOctetFieldCount> texts;
};

Input Split(const std::uint8_t* data, std::size_t size)
{
    Input input;
    if (size == 0)
        return input;
    input.useDhcp = (data[0] & 1) != 0;
    std::size_t field = 0;
    for (std::size_t i = 1; i + 1 < size && field < kOctetFieldCount; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == kSeparator)
            ++field;
        else
            input.texts[field] += unit;
    }
    return input;
}

bool IsBlank(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u' ';
}

// The digits as a string, without leading zeros: more than ten digits lie
// beyond 32 bits whatever they are, and ten or fewer fit in 64.
std::int64_t ReferenceValue(const std::u16string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (!digits.empty() || text[i] != u'0')
            digits += static_cast<char>(text[i]);
    }
    std::int64_t value = digits.size() > 10 ? INT64_C(99999999999) : (digits.empty() ? 0 : std::stoll(digits));
    if (negative)
        value = -value;
    return std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX);
}

CommandFrame ReferenceFrame(const Input& input, int& badField)
{
    badField = -1;
    if (input.useDhcp)
        return {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01};
    CommandFrame frame{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C};
    for (std::size_t i = 0; i < kOctetFieldCount; ++i) {
        const std::int64_t value = ReferenceValue(input.texts[i]);
        if (input.texts[i].empty() || value < 0 || value > 255) {
            badField = static_cast<int>(i);
            return {};
        }
        frame.push_back(static_cast<std::uint8_t>(value));
    }
    frame.insert(frame.end(), {0x1B, 0x1B, 0x4E, 0x00});
    return frame;
}

[[noreturn]] void Disagree(const char* what)
{
    std::fprintf(stderr, "MakeNetworkFrame and the reference disagree: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = Split(data, size);
    for (const std::u16string& text : input.texts) {
        if (OctetValue(text) != ReferenceValue(text))
            Disagree("the value of a text");
    }
    OctetTexts views;
    std::copy(input.texts.begin(), input.texts.end(), views.begin());
    const NetworkFrameResult result = MakeNetworkFrame(input.useDhcp, views);

    int badField = -1;
    const CommandFrame expected = ReferenceFrame(input, badField);
    if (result.badFieldIndex != badField)
        Disagree("the first bad field");
    if (result.frame != expected)
        Disagree("the frame");
    if (result.ok() == expected.empty())
        Disagree("whether a frame was made");
    return 0;
}
