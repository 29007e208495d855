/*
 * Converts text between UTF-8 and UTF-16 by way of single code points: the input is decoded or its
 * surrogates paired, then the code point is appended in the other encoding. Input is checked while
 * it is read, so the append helpers take whatever they are given without checking. The two strict
 * conversions drop their partial output at the first invalid sequence or lone surrogate; the one
 * for shown text differs only in the callback it hands to the shared encoder.
 */
#include "unicode/Utf16.h"

namespace zel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point that starts at text[at], and how many bytes it takes;
// nothing when the bytes there are no valid UTF-8.
std::optional<std::pair<char32_t, std::size_t>> DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t{1}};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Callers keep at below text.size(), so the subtraction cannot wrap; a sequence cut off by the
    // end is refused before its missing bytes are read.
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return std::nullopt;
        // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        code = (code << 6) | (byte & 0x3F);
    }
    // The bit patterns alone would let C0 80 through as 0; least is 0x80 for two bytes, so it is
    // refused.
    if (code < least || code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code))
        return std::nullopt;
    return std::pair{code, length};
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give
    // DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t c)
{
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(static_cast<unsigned char>(bits)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// text in UTF-8, each lone surrogate given to loneSurrogate: false stops.
template <typename OnLoneSurrogate>
bool EncodeUtf8(std::u16string_view text, std::string& out, OnLoneSurrogate loneSurrogate)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A high surrogate at the very end has no partner to read and falls to the next branch.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            if (!loneSurrogate(out))
                return false;
        } else {
            AppendUtf8(out, c);
        }
    }
    return true;
}

} // namespace

std::optional<std::u16string> ToUtf16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto decoded = DecodeAt(utf8, at);
        if (!decoded)
            return std::nullopt;
        AppendUtf16(out, decoded->first);
        at += decoded->second;
    }
    return out;
}

std::optional<std::string> ToUtf8(std::u16string_view utf16)
{
    std::string out;
    if (!EncodeUtf8(utf16, out, [](std::string&) { return false; }))
        return std::nullopt;
    return out;
}

std::string ToUtf8Shown(std::u16string_view utf16)
{
    std::string out;
    // The callback returns true each time, so the encoder runs to the end and its result needs no
    // check.
    EncodeUtf8(utf16, out, [](std::string& text) {
        AppendUtf8(text, kReplacement);
        return true;
    });
    return out;
}

} // namespace zel
