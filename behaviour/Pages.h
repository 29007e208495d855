// The pages of the main window's tab control, in tab order: the one place
// that says which tab index is which page.
#pragma once

#include "wording/Text.h"

#include <optional>
#include <span>

namespace zel {

enum class PageId { IpSetting, Sound };

struct PageEntry {
    PageId page;
    Text title; // the tab's caption
};

// Every page, the tab index being the position.
std::span<const PageEntry> Pages();

// What a screen reader calls the row of tabs.
Text TabRowName();

// The page of a tab index; nothing for an index that has no tab (-1).
std::optional<PageId> PageAt(int tabIndex);

// Whether a control id is a control of one of the pages.
bool IsPageControl(int id);

} // namespace zel
