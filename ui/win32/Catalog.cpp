#include "ui/win32/Catalog.h"

#include "output/win32/WideText.h"
#include "ui/win32/CatalogTables.h"

#include <algorithm>
#include <tuple>

namespace zel::win32 {

Catalog::Catalog(std::span<const CatalogEntry> entries) : entries(entries) {}

const Catalog& Catalog::ForUserLanguage()
{
    return ForLanguage(GetUserDefaultUILanguage());
}

const Catalog& Catalog::ForLanguage(LANGID language)
{
    static const Catalog english({});
    static const Catalog japanese(JapaneseCatalog());
    static const Catalog german(GermanCatalog());
    switch (PRIMARYLANGID(language)) {
    case LANG_JAPANESE:
        return japanese;
    case LANG_GERMAN:
        return german;
    default:
        return english;
    }
}

std::wstring Catalog::Translate(std::string_view context, std::string_view source) const
{
    const auto key = [](const CatalogEntry& entry) { return std::tie(entry.context, entry.source); };
    const auto found = std::ranges::lower_bound(entries, std::tie(context, source), {}, key);
    if (found != entries.end() && key(*found) == std::tie(context, source))
        return std::wstring(found->translation);
    return Widen(source);
}

} // namespace zel::win32
