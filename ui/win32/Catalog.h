// The program's texts in the user's language, made at build time from the
// same i18n/*.ts files as the Qt window's.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zel::win32 {

class Catalog {
public:
    // GetUserDefaultUILanguage: Japanese, German, else English.
    static const Catalog& ForUserLanguage();
    static const Catalog& ForLanguage(LANGID language);

    // The source as UTF-16 when there is no translation.
    std::wstring Translate(std::string_view context, std::string_view source) const;
};

} // namespace zel::win32
