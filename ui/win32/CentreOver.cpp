#include "ui/win32/CentreOver.h"

namespace zel::win32 {

void CentreOver(HWND dialog, HWND owner)
{
    RECT outer{};
    RECT inner{};
    if (!owner || !GetWindowRect(owner, &outer) || !GetWindowRect(dialog, &inner))
        return;
    const int x = (outer.left + outer.right - (inner.right - inner.left)) / 2;
    const int y = (outer.top + outer.bottom - (inner.bottom - inner.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zel::win32
