// Opens the real Win32 Port settings dialog with the spooler's lists and
// prints, in ms: the time from its creation until it is shown and answers,
// until its printer list holds QUEUES entries, and the longest the window's
// thread took to answer a message sent from another thread (its longest
// stall), from the creation until a queue poll after the lists came.
// Usage: port-settings-open.exe QUEUES; bench/run.sh runs it under Wine.
// A list that never reaches QUEUES entries ends the run after kGiveUp, its
// time printed as -1.
#include "ui/win32/CPortSettingDlg.h"

#include "output/win32/SystemLibraries.h"
#include "res/ResourceIds.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::minutes kGiveUp{15};

struct Timings {
    double opened = -1;
    double listed = -1;
    double longestStall = 0;
};

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

BOOL CALLBACK FindShown(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_PRINTER_LIST) != nullptr) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The dialog once it is shown; null before.
HWND ShownDialog(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(thread, FindShown, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Sends the window's thread a message and waits for its answer; the wait
// is how long the thread was busy.
LRESULT Ask(HWND window, UINT message, Timings& timings)
{
    const Clock::time_point asked = Clock::now();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, 0, 0, SMTO_NORMAL, 600'000, &answer);
    timings.longestStall = std::max(timings.longestStall, MsSince(asked));
    return static_cast<LRESULT>(answer);
}

void Watch(DWORD thread, Clock::time_point start, LRESULT queues, Timings& timings)
{
    HWND dialog = nullptr;
    while ((dialog = ShownDialog(thread)) == nullptr)
        Sleep(1);
    Ask(dialog, WM_NULL, timings);
    timings.opened = MsSince(start);
    const HWND printers = GetDlgItem(dialog, IDC_PRINTER_LIST);
    while (Ask(printers, CB_GETCOUNT, timings) < queues && Clock::now() - start < kGiveUp)
        Sleep(1);
    if (Clock::now() - start < kGiveUp)
        timings.listed = MsSince(start);
    // On through the first queue poll after the lists came.
    const Clock::time_point listedAt = Clock::now();
    while (Clock::now() - listedAt < zel::PortSettingsBehaviour::kQueuePollShortest + std::chrono::milliseconds(500)) {
        Ask(dialog, WM_NULL, timings);
        Sleep(1);
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// What the program's main window has done before Port settings opens from
// it: the display driver loaded, the thread's input method set up for a
// text field, a push button drawn (common controls load what they draw
// with then).
void WarmUp()
{
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 40, nullptr, nullptr,
                                        nullptr, nullptr);
    const HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, window, nullptr, nullptr,
                                       nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 20, 100, 20, window, nullptr, nullptr,
                    nullptr);
    SetFocus(field);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    DestroyWindow(window);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: port-settings-open.exe QUEUES\n");
        return 2;
    }
    zel::LoadLibrariesFromSystem32Only();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WarmUp();
    Timings timings;
    const Clock::time_point start = Clock::now();
    std::thread watcher(Watch, GetCurrentThreadId(), start, std::atoll(argv[1]), std::ref(timings));
    zel::win32::CPortSettingDlg dialog;
    dialog.DoModal(nullptr);
    watcher.join();
    std::printf("%.1f %.1f %.1f\n", timings.opened, timings.listed, timings.longestStall);
    return 0;
}
