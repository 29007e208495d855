// One translated text: the context and source the program's code names it
// by, as UTF-8, and the translation the window shows.
#pragma once

#include <string_view>

namespace zel::win32 {

struct CatalogEntry {
    std::string_view context;
    std::string_view source;
    std::wstring_view translation;
};

} // namespace zel::win32
