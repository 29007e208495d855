#include "ui/win32/CentreOver.h"

#include <algorithm>

namespace zel::win32 {

namespace {

// The work area of the monitor that window is on, or the nearest one.
RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    RECT area{};
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return monitor.rcWork;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The start on one axis of a window of size centred on middle, moved in
// between first and last; its start edge wins where it is larger.
LONG Placed(LONG middle, LONG size, LONG first, LONG last)
{
    return std::max(first, std::min(middle - size / 2, last - size));
}

// window's middle at (x, y), within the work area.
void PlaceAt(HWND window, LONG x, LONG y)
{
    RECT frame{};
    if (!GetWindowRect(window, &frame))
        return;
    const RECT area = WorkAreaOf(window);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    SetWindowPos(window, nullptr, Placed(x, width, area.left, area.right), Placed(y, height, area.top, area.bottom), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void CentreInWorkArea(HWND window)
{
    const RECT area = WorkAreaOf(window);
    PlaceAt(window, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

void CentreOver(HWND dialog, HWND owner)
{
    RECT outer{};
    if (!owner || !GetWindowRect(owner, &outer)) {
        CentreInWorkArea(dialog);
        return;
    }
    PlaceAt(dialog, (outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2);
}

} // namespace zel::win32
