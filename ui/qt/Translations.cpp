/*
 * Installs translators on the running application, which must exist by then, and sets the font
 * from them.
 */
#include "ui/qt/Translations.h"

#include "ui/qt/UiFont.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zel {

namespace {

// The translator lives as long as the application that uses it.
bool Load(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, "_", folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool Translations::Install(const QLocale& locale)
{
    // The result is dropped: without Qt's own catalog only the standard texts stay untranslated.
    Load(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool found = Load(locale, "zelipsetting", ":/i18n");
    // Comes after both loads, since the font families are themselves looked up as a translated
    // text.
    UiFont::Apply();
    return found;
}

} // namespace zel
