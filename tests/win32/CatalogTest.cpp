/*
 * Looks up texts in the program's translation catalog by language, context and source text, and
 * compares what comes back with literals. One table holds texts that have a translation, the other
 * texts that have none. Both go through Catalog::ForLanguage and then Translate, so a row
 * exercises the choice of language as well as the lookup.
 */
#include "unicode/WideText.h"
#include "ui/win32/Catalog.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

using win32::Catalog;

// MAKELANGID puts the sublanguage above the ten bits of the primary language: German here is
// 0x0407 and Swiss German 0x0807. The Swiss row below therefore finds its text only if the
// sublanguage does not count.
const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
const LANGID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

TEST(Catalog, FindsTheTranslationsOfBothFiles)
{
    const struct {
        LANGID language;
        const char* context;
        const char* source;
        const wchar_t* translation;
    } cases[] = {
        {japanese, "CZelIpSettingDlg", "IPSetting", L"IP\u8a2d\u5b9a"},
        {german, "CTabIpSetting", "Please input range(0-255)", L"Bitte geben Sie einen Wert von 0 bis 255 ein."},
        // Entities: the text as the program's code holds it finds the text
        // as the window shows it; the mnemonic's "&" stays.
        {japanese, "CZelIpSettingDlg", "&Close", L"\u9589\u3058\u308b(&C)"},
        {german, "CZelIpSettingDlg", "&Close", L"&Schlie\u00dfen"},
        {german, "FailureText", "There is no printer \"%1\".", L"Es gibt keinen Drucker \"%1\"."},
        {japanese, "CZelIpSettingDlg",
         "The network information is output to the 7-segment of the Braille printer.\n"
         "Please check the 7-segment display.",
         L"\u70b9\u5b57\u30d7\u30ea\u30f3\u30bf\u30fc\u306e7\u30bb\u30b0\u30e1\u30f3\u30c8\u8868\u793a\u306b"
         L"\u30cd\u30c3\u30c8\u30ef\u30fc\u30af\u60c5\u5831\u3092\u51fa\u529b\u3057\u307e\u3059\u3002\n"
         L"7\u30bb\u30b0\u30e1\u30f3\u30c8\u8868\u793a\u3092\u78ba\u8a8d\u3057\u3066\u304f\u3060\u3055\u3044\u3002"},
        // Every variant of a language is that language.
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), "CZelIpSettingDlg", "Sound", L"Ton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Catalog::ForLanguage(c.language).Translate(c.context, c.source), c.translation);
    }
}

TEST(Catalog, GivesTheSourceWhereThereIsNoTranslation)
{
    // There is no column for the expected text: a miss must give the source itself, widened from
    // UTF-8. The last row has characters outside ASCII, so a fallback that copied byte by byte
    // would fail on it.
    const struct {
        LANGID language;
        const char* context;
        const char* source;
    } cases[] = {
        {japanese, "CZelIpSettingDlg", "No such text"},
        // A text is found in its own context only.
        {german, "CTabIpSetting", "IPSetting"},
        {japanese, "NoSuchContext", "&Close"},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "CZelIpSettingDlg", "&Close"},
        {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), "CZelIpSettingDlg", "IPSetting"},
        {japanese, "CZelIpSettingDlg", "Zel\xc3\xa9 \xe7\x82\xb9\xe5\xad\x97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Catalog::ForLanguage(c.language).Translate(c.context, c.source), Widen(c.source));
    }
}

} // namespace
} // namespace zel::test
