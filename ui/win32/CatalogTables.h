// The translations of every i18n/zelipsetting_<language>.ts, made into
// tables at build time (make-catalog.py), each sorted by context, then
// source.
#pragma once

#include "ui/win32/CatalogEntry.h"

#include <span>
#include <string_view>

namespace zel::win32 {

struct CatalogLanguage {
    std::wstring_view code; // ISO 639, as Windows names a language: "ja"
    std::span<const CatalogEntry> entries;
};

std::span<const CatalogLanguage> CatalogLanguages();

} // namespace zel::win32
