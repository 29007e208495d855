/*
 * Rewrites text so that control characters and bytes that are not valid UTF-8 appear as backslash
 * escapes, while other characters pass unchanged. EscapeControls takes one sequence at a time, and
 * SequenceLength tells it how many bytes belong together. A backslash already in the text is not
 * doubled.
 */
#include "tools/zelctl/TerminalText.h"

#include <cstdint>
#include <cstdio>

namespace zel {

namespace {

// The length of the valid UTF-8 sequence at the start of text, 0 if none.
std::size_t SequenceLength(std::string_view text)
{
    // The text must not be empty, which the caller's loop ensures. The cast matters where char is
    // signed and bytes from 0x80 up would be negative.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    // The size is tested first, so a sequence cut off at the end is refused without reading past
    // it. Only the second byte has the narrowed range: E0 80 fails because 80 is below A0.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

std::string Escape(const char* format, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

std::string EscapedControl(std::uint8_t c)
{
    switch (c) {
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\v':
        return "\\v";
    case '\f':
        return "\\f";
    case '\r':
        return "\\r";
    default:
        return Escape("\\x%02X", c);
    }
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    std::string escaped;
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text[0]);
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            escaped += Escape("\\x%02X", lead);
            // Drops a single byte, so that valid text right after it is found again: E2 82 41
            // becomes \xE2\x82A.
            text.remove_prefix(1);
            continue;
        }
        if (lead < 0x20 || lead == 0x7F)
            escaped += EscapedControl(lead);
        else if (lead == 0xC2 && static_cast<std::uint8_t>(text[1]) < 0xA0) // U+0080 to U+009F
            escaped += Escape("\\u%04X", static_cast<std::uint8_t>(text[1]));
        else
            escaped.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace zel
