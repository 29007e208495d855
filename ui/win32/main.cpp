#include "output/win32/SystemLibraries.h"
#include "ui/win32/CZelIpSettingDlg.h"

#include "output/CPrintOut.h"

#include <windows.h>
#include <commctrl.h>

using zel::win32::CZelIpSettingDlg;

// The program is its main window, run modally; it ends when that closes.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/)
{
    zel::LoadLibrariesFromSystem32Only();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // The status line asks the system's annotation service for its
    // live region.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CPrintOut writer;
    CZelIpSettingDlg dialog(writer);
    dialog.DoModal();
    if (SUCCEEDED(com))
        CoUninitialize();
    return 0;
}
