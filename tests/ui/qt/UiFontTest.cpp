// The families the windows are drawn in come from the language's
// translation file alone: here the file of a language that no code of the
// program knows (Esperanto), made for this test.
#include "tests/ui/qt/QtPrinters.h"

#include "ui/qt/UiFont.h"

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

const QStringList kDefaultFamilies = {"DejaVu Sans", "Liberation Sans"};

QStringList AppliedFamilies()
{
    UiFont::Apply();
    return QApplication::font().families();
}

TEST(UiFont, ALanguageIsDrawnInTheFamiliesItsTranslationFileNames)
{
    EXPECT_EQ(AppliedFamilies(), kDefaultFamilies) << "without a translation";
    QTranslator translation;
    ASSERT_TRUE(translation.load(ZEL_FACES_TRANSLATION));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translation));
    EXPECT_EQ(AppliedFamilies(), QStringList({"Fixture Sans", "Fixture Serif"}));
    QCoreApplication::removeTranslator(&translation);
    EXPECT_EQ(AppliedFamilies(), kDefaultFamilies) << "once the translation is gone";
}

} // namespace

} // namespace zel::test
