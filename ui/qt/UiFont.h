// The one proportional font every window is drawn in, chosen by the UI
// language's translation (LanguageFaces): a family with the glyphs of its
// script, Latin letters included, so that no text falls back to a second
// family (a Japanese font whose Latin letters are monospaced, beside a
// Latin one).
#pragma once

#include <QStringList>

namespace zel {

class UiFont {
public:
    // The application font from now on, in the families of the
    // translations installed; the windows take their template's size of it.
    static void Apply();

private:
    // The families tried, best first.
    static QStringList Families();
};

} // namespace zel
