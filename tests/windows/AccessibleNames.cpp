// accessible-names.exe CAPTION: for the top-level window with that caption
// (UTF-8), one line per control inside it, its pages' controls included:
// the control id, the name MSAA gives it (OBJID_CLIENT) and the control's
// own text, apart by tabs, in UTF-8, each line break written as \n. Wine's
// MSAA names a static text after its first line alone; the text shows the
// rest. Exit 1 when no such window exists. Run in the Wine session of the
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

// One line per control, whatever the name holds.
std::wstring OnOneLine(const std::wstring& name)
{
    std::wstring line;
    for (wchar_t c : name) {
        if (c == L'\n')
            line += L"\\n";
        else if (c != L'\r')
            line += c;
    }
    return line;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM /*unused*/)
{
    // Page dialogs are listed through their controls.
    if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
        return TRUE;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    std::printf("%d\t%s\t%s\n", GetDlgCtrlID(control), zel::Narrow(OnOneLine(NameOf(control))).c_str(),
                zel::Narrow(OnOneLine(text)).c_str());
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
