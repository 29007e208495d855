// win-events.exe CAPTION EVENT...: the WinEvents that the top-level window with that
// caption (UTF-8) and its controls raise, as a screen reader's hook gets
// them, one line each as they come: the event number, the control id (0
// for the window itself and for controls without one), the object and
// child ids and the object's MSAA name, apart by tabs, in UTF-8. A first
// line "ready" says the hook is in place. Ends once it has written an event
// of each number EVENT, in whatever order they came, or when the window is
// gone; exit 1 when no such window
// exists. A test ends it so before it reads the window through MSAA
// itself: the hook asks the window for names too, and Wine was seen to let
// two such askers wait on each other for good. Run in the Wine session of the window
// under test (tests/wine), it hears what a screen reader hears.
#include "unicode/WideText.h"

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <set>
#include <string>

namespace {

constexpr UINT kLookMs = 100;

// The events not heard yet of those the listener ends after.
std::set<DWORD> awaited;

std::wstring NameOf(HWND hwnd, LONG object, LONG child)
{
    IAccessible* accessible = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                         &which)))
        return L"";
    BSTR name = nullptr;
    std::wstring text = SUCCEEDED(accessible->get_accName(which, &name)) && name ? std::wstring(name) : L"";
    SysFreeString(name);
    accessible->Release();
    return text;
}

void CALLBACK Heard(HWINEVENTHOOK /*hook*/, DWORD event, HWND hwnd, LONG object, LONG child, DWORD /*thread*/,
                    DWORD /*time*/)
{
    const int id = hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? GetDlgCtrlID(hwnd) : 0;
    std::printf("%lu\t%d\t%ld\t%ld\t%s\n", event, id, object, child, zel::Narrow(NameOf(hwnd, object, child)).c_str());
    std::fflush(stdout);
    if (awaited.erase(event) != 0 && awaited.empty())
        PostQuitMessage(0);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    for (int i = 2; i < argc; ++i)
        awaited.insert(static_cast<DWORD>(std::wcstoul(argv[i], nullptr, 10)));
    CoInitialize(nullptr);
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    // The first event's name is not to wait for the accessibility libraries.
    NameOf(window, OBJID_CLIENT, CHILDID_SELF);
    std::printf("ready\n");
    std::fflush(stdout);
    SetTimer(nullptr, 0, kLookMs, nullptr);
    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}
