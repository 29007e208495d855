// give-field-text.exe CAPTION ID settext|replacesel TEXT: gives the control
// with that id in the top-level window with that caption (its pages'
// controls included) TEXT, as a dictation tool or another program does:
// WM_SETTEXT, or EM_REPLACESEL for its selection. Prints the control's text
// then, in UTF-8, asked with WM_GETTEXT (GetWindowText from another process
// gives an edit's first text, not what it holds). Exit 1 when there is no such window or control, 2 on wrong
// arguments. Run in the Wine session of the window under test (tests/wine).
#include "unicode/WideText.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    int id;
    HWND found;
};

BOOL CALLBACK FindControl(HWND control, LPARAM searchParameter)
{
    auto& search = *reinterpret_cast<Search*>(searchParameter);
    if (GetDlgCtrlID(control) != search.id)
        return TRUE;
    search.found = control;
    return FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 5)
        return 2;
    const std::wstring how = argv[3];
    if (how != L"settext" && how != L"replacesel")
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    Search search{_wtoi(argv[2]), nullptr};
    if (window)
        EnumChildWindows(window, FindControl, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    const UINT message = how == L"settext" ? WM_SETTEXT : EM_REPLACESEL;
    const WPARAM canUndo = how == L"settext" ? 0 : TRUE;
    SendMessageW(search.found, message, canUndo, reinterpret_cast<LPARAM>(argv[4]));
    std::wstring text(static_cast<std::size_t>(SendMessageW(search.found, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(search.found, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    std::printf("%s\n", zel::Narrow(text).c_str());
    return 0;
}
