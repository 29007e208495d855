#include "ui/qt/UiFont.h"

#include <QApplication>
#include <QFont>

namespace zel {

void UiFont::Apply(QLocale::Language language)
{
    QFont font = QApplication::font();
    font.setFamilies(Families(language));
    QApplication::setFont(font);
}

QStringList UiFont::Families(QLocale::Language language)
{
    // IPA P Gothic is the proportional cut of IPA Gothic (fonts-ipafont-gothic).
    if (language == QLocale::Japanese)
        return {"IPAPGothic", "Noto Sans CJK JP"};
    return {"DejaVu Sans", "Liberation Sans"};
}

} // namespace zel
