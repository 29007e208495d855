/*
 * Checks octet texts and turns them into a network frame. ReadOctet alone judges a text, and the
 * functions for faults, values and settings all rely on it, so they cannot disagree. SplitAddress
 * only cuts a dotted text and leaves its parts unjudged.
 */
#include "protocol/NetworkSettings.h"

namespace zel {

namespace {

struct OctetReading {
    OctetFault fault = OctetFault::None;
    int value = 0;
};

OctetReading ReadOctet(std::u16string_view text)
{
    if (text.empty())
        return {OctetFault::Empty};
    // Growth stops above 255, so the value never exceeds 2559 and a text of any length cannot
    // overflow it.
    int value = 0;
    for (const char16_t c : text) {
        if (!IsOctetDigit(c))
            return {OctetFault::NotDigits};
        // Past three digits the value no longer matters.
        if (value <= 255)
            value = value * 10 + (c - u'0');
    }
    // Comes after the digit check and before the range check: "12a4" is NotDigits, "0007" is
    // TooLong although its value is 7, and "999" is AboveRange.
    if (text.size() > kMostOctetDigits)
        return {OctetFault::TooLong};
    if (value > 255)
        return {OctetFault::AboveRange};
    return {OctetFault::None, value};
}

} // namespace

OctetFault FindOctetFault(std::u16string_view text)
{
    return ReadOctet(text).fault;
}

std::optional<std::uint8_t> OctetValue(std::u16string_view text)
{
    const OctetReading reading = ReadOctet(text);
    if (reading.fault != OctetFault::None)
        return std::nullopt;
    return static_cast<std::uint8_t>(reading.value);
}

// The parts are views into the caller's text, which must outlive them. An empty part, as in
// "1..2.3", is kept as it is.
std::optional<AddressTexts> SplitAddress(std::u16string_view address)
{
    AddressTexts octets;
    std::size_t count = 0;
    for (;;) {
        const std::size_t dot = address.find(u'.');
        // Stops a fifth part before it is written past the array.
        if (count == octets.size())
            return std::nullopt;
        // Without a further dot the length is npos, which takes the rest of the text.
        octets[count++] = address.substr(0, dot);
        if (dot == std::u16string_view::npos)
            break;
        address.remove_prefix(dot + 1);
    }
    if (count != octets.size())
        return std::nullopt;
    return octets;
}

NetworkSettingsResult ReadNetworkSettings(bool useDhcp, const OctetTexts& texts)
{
    if (useDhcp)
        return {DhcpContent()};

    NetworkOctets octets{};
    for (std::size_t position = 0; position < texts.size(); ++position) {
        const std::optional<std::uint8_t> octet = OctetValue(texts[position]);
        // Positions run across all three addresses, so a bad first netmask octet gives 4.
        if (!octet)
            return {{}, static_cast<int>(position)};
        octets[position] = *octet;
    }
    return {StaticAddressContent(octets)};
}

} // namespace zel

zel::NetworkFrameResult MakeNetworkFrame(bool useDhcp, const zel::OctetTexts& texts)
{
    const zel::NetworkSettingsResult settings = zel::ReadNetworkSettings(useDhcp, texts);
    if (!settings.ok())
        return {{}, settings.badFieldIndex};
    return {zel::BuildFrame(settings.content)};
}
