/*
 * Finds a text's translation by binary search in the table of the chosen language, and falls back
 * to the widened source text when there is no table or no entry.
 */
#include "ui/win32/Catalog.h"

#include "unicode/WideText.h"
#include "ui/win32/CatalogTables.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <tuple>

namespace zel::win32 {

namespace {

// "de" for every German, whatever its country.
std::wstring CodeOf(LANGID language)
{
    wchar_t code[LOCALE_NAME_MAX_LENGTH]{};
    if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SISO639LANGNAME, code, LOCALE_NAME_MAX_LENGTH) <= 0)
        return {};
    return code;
}

} // namespace

Catalog::Catalog(std::span<const CatalogEntry> entries) : entries(entries) {}

const Catalog& Catalog::ForUserLanguage()
{
    return ForLanguage(GetUserDefaultUILanguage());
}

const Catalog& Catalog::ForLanguage(LANGID language)
{
    static const Catalog english({});
    // Built once, on the first call, and not changed after, so the references handed out stay
    // valid.
    static const std::vector<std::pair<std::wstring_view, Catalog>> catalogs = [] {
        std::vector<std::pair<std::wstring_view, Catalog>> all;
        for (const CatalogLanguage& catalog : CatalogLanguages())
            all.emplace_back(catalog.code, Catalog(catalog.entries));
        return all;
    }();
    const std::wstring code = CodeOf(language);
    for (const auto& [name, catalog] : catalogs) {
        if (name == code)
            return catalog;
    }
    return english;
}

std::wstring Catalog::Translate(std::string_view context, std::string_view source) const
{
    const auto key = [](const CatalogEntry& entry) { return std::tie(entry.context, entry.source); };
    // Relies on the entries being sorted by context, then source. The result is the first entry
    // not below the key, perhaps another text: with only "Exit" and "Set" in a context, "Quit"
    // stops at "Set", which the comparison below rejects.
    const auto found = std::ranges::lower_bound(entries, std::tie(context, source), {}, key);
    if (found != entries.end() && key(*found) == std::tie(context, source))
        return std::wstring(found->translation);
    return Widen(source);
}

} // namespace zel::win32
