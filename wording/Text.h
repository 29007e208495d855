// A text for the user as the program's source holds it, with the context
// its translators know it by: each host translates it in its own way (Qt's
// translate, the Win32 window's tables made from the same .ts files).
#pragma once

#include <string_view>

// Marks a text for Qt's translation tools, which read this library's
// sources too; a no-op here, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zel {

struct Text {
    const char* context = "";
    const char* source = "";

    friend bool operator==(const Text& a, const Text& b)
    {
        return std::string_view(a.context) == b.context && std::string_view(a.source) == b.source;
    }
};

} // namespace zel
