/*
 * Subclasses a drop-down list so that Home and End move its selection while it is closed; every
 * other message, and both keys in an open list, go on to the list's own procedure.
 */
#include "ui/win32/ListEndKeys.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

constexpr UINT_PTR kSubclass = 1;

// Chooses entry as a key press would: the window is told, and so is a
// screen reader.
void Choose(HWND list, LRESULT entry)
{
    if (SendMessageW(list, CB_GETCURSEL, 0, 0) == entry)
        return;
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so it is sent by hand, after the selection
    // has changed.
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, list, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && (wParam == VK_HOME || wParam == VK_END) &&
        !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) {
        const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
        // With 5 entries End chooses index 4. An empty list has nothing to choose, yet the key
        // still counts as handled.
        if (count > 0)
            Choose(list, wParam == VK_HOME ? 0 : count - 1);
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(list, ListProc, kSubclass);
    return DefSubclassProc(list, message, wParam, lParam);
}

} // namespace

void GiveHomeAndEndKeys(HWND list)
{
    SetWindowSubclass(list, ListProc, kSubclass, 0);
}

} // namespace zel::win32
