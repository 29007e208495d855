#include "behaviour/SpokenName.h"

#include <array>

namespace zel {

namespace {

constexpr std::array<std::string_view, 2> kOpenings{"(", "\xEF\xBC\x88"}; // ASCII or full-width
constexpr std::array<std::string_view, 2> kClosings{")", "\xEF\xBC\x89"};
constexpr std::array<std::string_view, 3> kBlanks{" ", "\t", "\xE3\x80\x80"}; // ideographic space

// The length of the one of texts that text starts with, 0 for none.
std::size_t StartsWithOneOf(std::string_view text, const auto& texts)
{
    for (std::string_view candidate : texts) {
        if (text.starts_with(candidate))
            return candidate.size();
    }
    return 0;
}

// The bytes of the UTF-8 character text starts with.
std::size_t CharacterLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The length of the "(&U)" text starts with, 0 for none.
std::size_t LetterInParentheses(std::string_view text)
{
    const std::size_t open = StartsWithOneOf(text, kOpenings);
    if (open == 0 || text.size() < open + 2 || text[open] != '&' || text[open + 1] == '&')
        return 0;
    const std::size_t letter = open + 1 + CharacterLength(text.substr(open + 1));
    const std::size_t close = StartsWithOneOf(text.substr(letter), kClosings);
    return close == 0 ? 0 : letter + close;
}

void DropTrailingBlanks(std::string& text)
{
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::string_view blank : kBlanks) {
            if (text.ends_with(blank)) {
                text.resize(text.size() - blank.size());
                dropped = true;
            }
        }
    }
}

} // namespace

std::string SpokenName(std::string_view shown)
{
    std::string spoken;
    while (!shown.empty()) {
        if (const std::size_t mnemonic = LetterInParentheses(shown)) {
            DropTrailingBlanks(spoken);
            shown.remove_prefix(mnemonic);
            continue;
        }
        // "&&" shows one ampersand; a single one marks the mnemonic.
        if (shown.front() == '&' && shown.size() > 1)
            shown.remove_prefix(1);
        const std::size_t length = CharacterLength(shown);
        spoken += shown.substr(0, length);
        shown.remove_prefix(length);
    }
    return spoken;
}

std::string SpokenCaption(std::string_view shown)
{
    std::string spoken = SpokenName(shown);
    if (spoken.ends_with(" :"))
        spoken.resize(spoken.size() - 2);
    return spoken;
}

} // namespace zel
