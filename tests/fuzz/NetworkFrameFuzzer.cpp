// Fuzzes MakeNetworkFrame against a reference of the octet rules written
// here on its own: an octet is 1 to 3 ASCII digits with a value of at most
// 255, any other text is bad, the first bad position is reported. Any
// disagreement aborts.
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
#include <optional>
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

// The octet of text, or -1 when it is none.
int ReferenceOctet(const std::u16string& text)
{
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (text.empty() || text.size() > 3 || !digitsOnly)
        return -1;
    const int value = std::stoi(std::string(text.begin(), text.end()));
    return value <= 255 ? value : -1;
}

CommandFrame ReferenceFrame(const Input& input, int& badField)
{
    badField = -1;
    if (input.useDhcp)
        return {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01};
    CommandFrame frame{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C};
    for (std::size_t i = 0; i < kOctetFieldCount; ++i) {
        const int value = ReferenceOctet(input.texts[i]);
        if (value < 0) {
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
        const int reference = ReferenceOctet(text);
        const std::optional<std::uint8_t> octet = OctetValue(text);
        if (octet ? *octet != reference : reference >= 0)
            Disagree("the octet of a text");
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
