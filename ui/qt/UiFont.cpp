#include "ui/qt/UiFont.h"

#include "ui/qt/TranslatedText.h"

#include "behaviour/LanguageFaces.h"

#include <QApplication>
#include <QFont>

namespace zel {

namespace {

//: The font families the Linux window is drawn in, best first, separated by
//: commas, as fontconfig names them (fc-list : family): each with the glyphs
//: of the language's script and Latin letters alike. Leave it as it stands
//: for the default families.
constexpr Text kFamilies{"UiFont", QT_TRANSLATE_NOOP("UiFont", "UI_FONT_FAMILIES")};

} // namespace

void UiFont::Apply()
{
    QFont font = QApplication::font();
    font.setFamilies(Families());
    QApplication::setFont(font);
}

QStringList UiFont::Families()
{
    QStringList families;
    for (const std::string& face : LanguageFaces(kFamilies, QtCatalog))
        families << QString::fromStdString(face);
    if (families.isEmpty())
        families = {"DejaVu Sans", "Liberation Sans"};
    return families;
}

} // namespace zel
