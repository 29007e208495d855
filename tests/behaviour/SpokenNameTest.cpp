/*
 * Runs labels through SpokenName and SpokenCaption and compares both results with a table. Both
 * drop the mnemonic marker; only SpokenCaption also drops a colon at the end, with the space
 * before it.
 */
#include "behaviour/SpokenName.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

struct Case {
    const char* shown;
    const char* spoken;
    const char* caption;
};

TEST(SpokenName, DropsTheMnemonicMarkerAndTheCaptionsColon)
{
    // A doubled ampersand is one literal ampersand, so "(&&)" keeps its brackets, while "(&U)"
    // goes whole with the space before it, ASCII or ideographic. An ampersand with nothing after
    // it stays.
    const Case cases[] = {
        {"&Use DHCP", "Use DHCP", "Use DHCP"},
        {"DHCP使用(&U)", "DHCP使用", "DHCP使用"},
        {"ポートへ直接出力(&D) :", "ポートへ直接出力 :", "ポートへ直接出力"},
        {"Output &directly to port :", "Output directly to port :", "Output directly to port"},
        {"設定 （&S）", "設定", "設定"},
        {"設定\xE3\x80\x80(&S)", "設定", "設定"},
        {"Save && &quit", "Save & quit", "Save & quit"},
        {"Tom && Jerry (&&)", "Tom & Jerry (&)", "Tom & Jerry (&)"},
        {"(x) ends &", "(x) ends &", "(x) ends &"},
        {"(&U", "(U", "(U"},
        {"ZelIpSetting について(&A)...", "ZelIpSetting について...", "ZelIpSetting について..."},
        {"Version Info ZelIpSetting(&A)...", "Version Info ZelIpSetting...", "Version Info ZelIpSetting..."},
        {"閉じる（&C）", "閉じる", "閉じる"},
        {"Type :", "Type :", "Type"},
        {"Exit", "Exit", "Exit"},
        {"", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(SpokenName(row.shown), row.spoken);
        EXPECT_EQ(SpokenCaption(row.shown), row.caption);
    }
}

} // namespace
} // namespace zel
