/*
 * Renders nested wordings in English and through a German catalog and compares both with a table.
 * A text is looked up by context and source, then its places are filled with values composed in
 * the same language. Verbatim strings pass through unchanged.
 */
#include "tests/behaviour/Catalog.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

constexpr Text kField{"Page", "%1, octet %2"};
constexpr Text kRow{"Page", "netmask"};
constexpr Text kEmpty{"Page", "%1 is empty."};

// The entry under "Other" shares its source with the row's label, so a lookup that ignored the
// context could give "wrong context".
const Translations kGerman{
    {{"Page", "%1, octet %2"}, "Oktett %2 der %1"},
    {{"Page", "netmask"}, "Netzmaske"},
    {{"Page", "%1 is empty."}, "%1 ist leer."},
    {{"Other", "netmask"}, "wrong context"},
};

TEST(Wording, TranslatesEachTextByItsContextThenFillsItsPlacesWithTheComposedValues)
{
    // The first value is translatable, the second verbatim. German puts %2 first, so the same two
    // values give "netmask, octet 2" and "Oktett 2 der Netzmaske".
    const Wording field{kField, {kRow, Wording::Verbatim("2")}};
    const struct {
        const char* what;
        Wording wording;
        std::string english;
        std::string german;
    } rows[] = {
        {"nothing", {}, "", ""},
        {"verbatim, never translated", Wording::Verbatim("netmask"), "netmask", "netmask"},
        {"text alone", kRow, "netmask", "Netzmaske"},
        {"places in the translation's order", field, "netmask, octet 2", "Oktett 2 der Netzmaske"},
        {"a composed value within a value", {kEmpty, {field}}, "netmask, octet 2 is empty.",
         "Oktett 2 der Netzmaske ist leer."},
        {"a value that holds a place stays as it is", {kEmpty, {Wording::Verbatim("%1")}}, "%1 is empty.",
         "%1 ist leer."},
        {"a place without a value stays", kField, "%1, octet %2", "Oktett %2 der %1"},
        {"parts joined, the empty ones left out",
         Wording::Joined({kRow, {}, Wording::Verbatim("2"), Wording::Verbatim("")}, ": "), "netmask: 2",
         "Netzmaske: 2"},
        {"nothing joined", Wording::Joined({{}, Wording::Verbatim("")}, " "), "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(English(row.wording), row.english);
        EXPECT_EQ(Compose(row.wording, CatalogOf(kGerman)), row.german);
    }
}

} // namespace

} // namespace zel::test
