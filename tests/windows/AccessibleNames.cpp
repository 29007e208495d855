// accessible-names.exe CAPTION: for the top-level window with that caption
// (UTF-8), one line per control inside it, its pages' controls included:
// the control id, a tab, and the name MSAA gives it (OBJID_CLIENT), in
// UTF-8. Exit 1 when no such window exists. Run in the Wine session of the
// window under test (tests/wine), it reads what a screen reader reads.
#include "output/win32/WideText.h"

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::wstring NameOf(HWND control)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return L"(no object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring text = SUCCEEDED(accessible->get_accName(self, &name)) && name ? std::wstring(name) : L"";
    SysFreeString(name);
    accessible->Release();
    return text;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM /*unused*/)
{
    // Page dialogs are listed through their controls.
    if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
        return TRUE;
    std::printf("%d\t%s\n", GetDlgCtrlID(control), zel::Narrow(NameOf(control)).c_str());
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    CoInitialize(nullptr);
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    EnumChildWindows(window, PrintControl, 0);
    CoUninitialize();
    return 0;
}
