// Home and End in a closed drop-down list choose its first and last entry,
// as Windows' own lists do; Wine's did nothing for them.
#pragma once

#include <windows.h>

namespace zel::win32 {

void GiveHomeAndEndKeys(HWND list);

} // namespace zel::win32
