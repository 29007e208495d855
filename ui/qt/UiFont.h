// The one proportional font every window is drawn in, chosen for the UI
// language: a family with the glyphs of its script, Latin letters
// included, so that no text falls back to a second family (a Japanese
// font whose Latin letters are monospaced, beside a Latin one).
#pragma once

#include <QLocale>
#include <QStringList>

namespace zel {

class UiFont {
public:
    // The application font from now on; the windows take their template's
    // size of it.
    static void Apply(QLocale::Language language);

private:
    // The families tried for language, best first.
    static QStringList Families(QLocale::Language language);
};

} // namespace zel
