// The faces the Windows window's templates are drawn in, as each language's
// translation file names them; a language that names none, or has no file,
// keeps the templates' own.
#include "ui/win32/TemplateFace.h"

#include "res/DialogTemplates.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

using win32::Catalog;
using Faces = std::vector<std::wstring>;

TEST(TemplateFace, EachLanguageNamesItsFacesInItsTranslationFile)
{
    const struct {
        const char* language;
        LANGID id;
        Faces faces;
    } cases[] = {
        {"Japanese", MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), {L"MS UI Gothic", L"IPAPGothic"}},
        {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), {}},
        {"English", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), {}},
        {"French, without a file", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(win32::LanguageTemplateFaces(Catalog::ForLanguage(c.id)), c.faces);
    }
}

// Wine has no MS UI Gothic: Japanese takes the IPA font it finds on Linux.
TEST(TemplateFace, TheFirstInstalledFaceOfTheLanguageElseEachTemplatesOwn)
{
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    const LANGID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    const struct {
        const char* what;
        LANGID language;
        const DialogTemplate& dialog;
        const wchar_t* face;
    } cases[] = {
        {"Japanese, main window", japanese, MainTemplate(), L"IPAPGothic"},
        {"Japanese, page", japanese, TabIpTemplate(), L"IPAPGothic"},
        {"German, main window", german, MainTemplate(), L"MS UI Gothic"},
        {"German, page", german, TabIpTemplate(), L"MS Shell Dlg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(win32::TemplateFace(c.dialog, Catalog::ForLanguage(c.language)), c.face);
    }
}

} // namespace
} // namespace zel::test
