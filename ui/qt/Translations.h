// The window's language: the desktop session's (QLocale::system(), from
// LC_ALL, LC_MESSAGES or LANG), English where no translation exists.
#pragma once

class QLocale;

namespace zel {

class Translations {
public:
    // Installs the program's translation for locale and Qt's own (the
    // standard buttons and context menus) on the running application.
    // Returns whether the program's own was found; English needs none.
    // The windows made afterwards are drawn in that language's font.
    static bool Install(const QLocale& locale);
};

} // namespace zel
