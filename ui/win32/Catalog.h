// The window's texts in the user's language, from the same .ts files as the
// Qt window, looked up as Qt's translate does: by context and source.
#pragma once

#include "ui/win32/CatalogEntry.h"

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace zel::win32 {

class Catalog {
public:
    // The catalog of the user's UI language; English where i18n/ has none.
    static const Catalog& ForUserLanguage();
    static const Catalog& ForLanguage(LANGID language);

    // The source as UTF-16 when there is no translation.
    std::wstring Translate(std::string_view context, std::string_view source) const;

private:
    explicit Catalog(std::span<const CatalogEntry> entries);

    std::span<const CatalogEntry> entries;
};

} // namespace zel::win32
