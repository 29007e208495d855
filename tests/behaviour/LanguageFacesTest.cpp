/*
 * Checks how LanguageFaces turns one catalog entry into a list of face names: the translation is
 * split at commas, blanks around a name are dropped but those inside it kept, and empty items are
 * left out.
 */
#include "behaviour/LanguageFaces.h"
#include "tests/behaviour/Catalog.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// Context and source must both match a key below; otherwise the catalog hands back the source,
// which counts as no translation and yields an empty list.
constexpr Text kEntry{"Window", "WINDOW_FACES"};

using Faces = std::vector<std::string>;

TEST(LanguageFaces, TheTranslationNamesTheFacesBestFirstAndAnEntryLeftAsItsSourceNamesNone)
{
    const struct {
        const char* what;
        Translations translations;
        Faces faces;
    } rows[] = {
        {"no translation", {}, {}},
        {"left as its source", {{{"Window", "WINDOW_FACES"}, "WINDOW_FACES"}}, {}},
        {"one face", {{{"Window", "WINDOW_FACES"}, "IPAPGothic"}}, {"IPAPGothic"}},
        {"faces with spaces, in their order",
         {{{"Window", "WINDOW_FACES"}, "MS UI Gothic, IPAPGothic"}},
         {"MS UI Gothic", "IPAPGothic"}},
        {"blanks and empty items left out",
         {{{"Window", "WINDOW_FACES"}, " \tNoto Sans CJK JP ,, IPAPGothic , "}},
         {"Noto Sans CJK JP", "IPAPGothic"}},
        {"nothing but commas", {{{"Window", "WINDOW_FACES"}, " , ,"}}, {}},
        {"another context's entry does not count", {{{"Other", "WINDOW_FACES"}, "IPAPGothic"}}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(LanguageFaces(kEntry, CatalogOf(row.translations)), row.faces);
    }
}

} // namespace

} // namespace zel::test
