#include "output/win32/SystemLibraries.h"
#include "ui/win32/CZelIpSettingDlg.h"

#include <windows.h>
#include <commctrl.h>

using zel::win32::CZelIpSettingDlg;

// The program is its main window, run modally; it ends when that closes.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/)
{
    zel::LoadLibrariesFromSystem32Only();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    CZelIpSettingDlg dialog;
    dialog.DoModal();
    return 0;
}
