/*
 * Reads font faces out of a translation: the translated entry is cut at its commas, and the
 * trimmed pieces that are not blank are returned in their order.
 */
#include "behaviour/LanguageFaces.h"

#include <string_view>

namespace zel {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For " Ab " first is 1 and the last kept position 2, so 2 - 1 + 1 = 2 characters remain.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::vector<std::string> LanguageFaces(const Text& entry, const Translate& translate)
{
    const std::string list = translate(entry);
    std::vector<std::string> faces;
    if (list == entry.source)
        return faces;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view face = Trimmed(rest.substr(0, comma));
        // "A, ,B" gives A and B: the piece between the commas trims to nothing.
        if (!face.empty())
            faces.emplace_back(face);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return faces;
}

} // namespace zel
