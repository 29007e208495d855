/*
 * Turns a tree of wordings into one string, depth first: the children are composed before their
 * parent uses them, all with the same translate function. A node then yields its joined parts, its
 * verbatim text, or its translated text with the places filled.
 */
#include "wording/Wording.h"

#include <utility>

namespace zel {

Wording::Wording(Text text, std::vector<Wording> values)
    : text(text)
    , values(std::move(values))
{
}

Wording Wording::Verbatim(std::string text)
{
    Wording wording;
    wording.verbatim = std::move(text);
    return wording;
}

Wording Wording::Joined(std::vector<Wording> parts, std::string separator)
{
    Wording wording;
    wording.values = std::move(parts);
    wording.verbatim = std::move(separator);
    wording.joined = true;
    return wording;
}

std::string Compose(const Wording& wording, const Translate& translate)
{
    std::vector<std::string> values;
    for (const Wording& value : wording.values)
        values.push_back(Compose(value, translate));
    // Tested before the source, because a joined wording has an empty source too and would
    // otherwise yield just its separator.
    if (wording.joined) {
        // Empty parts bring no separator: "a", "" and "b" joined with ", " give "a, b".
        std::string joined;
        for (const std::string& part : values) {
            if (!part.empty())
                joined.append(joined.empty() ? "" : wording.verbatim).append(part);
        }
        return joined;
    }
    if (*wording.text.source == '\0')
        return wording.verbatim;
    return FillPlaces(translate(wording.text), values);
}

std::string Untranslated(const Text& text)
{
    return text.source;
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A place has one digit: "%12" is place 1 followed by a literal 2.
        const bool place = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        const std::size_t index = place ? static_cast<std::size_t>(text[at + 1] - '1') : 0;
        if (place && index < values.size()) {
            filled += values[index];
            ++at;
            continue;
        }
        filled += text[at];
    }
    return filled;
}

} // namespace zel
