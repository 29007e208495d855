#include "protocol/NetworkSettings.h"

#include <limits>

namespace zel {

namespace {

bool IsSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAcceptable(std::u16string_view text, std::uint8_t& octet)
{
    if (text.empty())
        return false;
    const std::int32_t value = OctetValue(text);
    if (value < 0 || value > 255)
        return false;
    octet = static_cast<std::uint8_t>(value);
    return true;
}

} // namespace

std::int32_t OctetValue(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    // Accumulate in 64 bits and stop growing once past the 32-bit range,
    // so a long run of digits saturates instead of overflowing.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[i] - u'0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

NetworkSettingsResult ReadNetworkSettings(bool useDhcp, const OctetTexts& texts)
{
    if (useDhcp)
        return {DhcpContent()};

    NetworkOctets octets{};
    for (std::size_t position = 0; position < texts.size(); ++position) {
        if (!IsAcceptable(texts[position], octets[position]))
            return {{}, static_cast<int>(position)};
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
