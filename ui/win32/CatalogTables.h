// The translations of i18n/zelipsetting_<language>.ts, made into tables at
// build time (make-catalog.py), sorted by context, then source.
#pragma once

#include "ui/win32/CatalogEntry.h"

#include <span>

namespace zel::win32 {

std::span<const CatalogEntry> JapaneseCatalog();
std::span<const CatalogEntry> GermanCatalog();

} // namespace zel::win32
