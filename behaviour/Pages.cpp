/*
 * Holds the pages and their captions in one constant table, whose positions are the tab indexes
 * that PageAt checks and looks up.
 */
#include "behaviour/Pages.h"

#include "res/ResourceIds.h"

#include <array>

namespace zel {

namespace {

constexpr std::array<PageEntry, 2> kPages{{
    {PageId::IpSetting, {"CZelIpSettingDlg", QT_TRANSLATE_NOOP("CZelIpSettingDlg", "IPSetting")}},
    {PageId::Sound, {"CZelIpSettingDlg", QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Sound")}},
}};

} // namespace

std::span<const PageEntry> Pages()
{
    return kPages;
}

Text TabRowName()
{
    return {"CZelIpSettingDlg", QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Printer settings")};
}

std::optional<PageId> PageAt(int tabIndex)
{
    if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= kPages.size())
        return std::nullopt;
    return kPages[static_cast<std::size_t>(tabIndex)].page;
}

bool IsPageControl(int id)
{
    // The first test takes in every id from IDC_IP_1 to IDC_USE_DHCP, so it relies on how those
    // ids are numbered.
    return (id >= IDC_IP_1 && id <= IDC_USE_DHCP) || id == IDC_BUZZER || id == IDC_SOUND;
}

} // namespace zel
