// device-change.exe: tells every top-level window that devices came or went
// (WM_DEVICECHANGE, DBT_DEVNODES_CHANGED), as Windows does when a port is
// plugged in; Wine sends no such notice itself. Run in the Wine session of
// the window under test (tests/wine). Exit 1 when the notice could not be
// sent.
#include <windows.h>
#include <dbt.h>

int main()
{
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(HWND_BROADCAST, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0,
                                             SMTO_ABORTIFHUNG, 5000, &answer);
    return sent != 0 ? 0 : 1;
}
