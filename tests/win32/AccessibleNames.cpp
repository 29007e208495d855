// accessible-names.exe CAPTION [FACE POINTS PAGEFACE PAGEPOINTS]: for the
// top-level window with that caption (UTF-8), one line per control inside
// it, its pages' controls included: the control id, the name, the
// control's own text, the description and the keyboard shortcut MSAA
// gives it (OBJID_CLIENT) and, given the window's font and its pages', how
// many pixels that text reaches past the control drawn in it (0 when it
// fits; static texts and check and radio boxes, at the DPI Wine is set to;
// Wine's font handles do not cross processes, so the font is made here as
// the dialog manager makes it) and then its frame on the screen
// ("left,top,right,bottom"), apart by tabs, in UTF-8, each line break
// written as \n. Three lines before them: the window itself (id -100, its
// frame as the text: "left,top,right,bottom"), the work area of its monitor
// (id -101) and the id of the control that has the focus (id -102, the id
// as the text). Wine's
// MSAA names a static text after its first line alone; the text shows the
// rest. Exit 1 when no such window exists. Run in the Wine session of the
// window under test (tests/wine), it reads what a screen reader reads.
#include "unicode/WideText.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// What MSAA says of a control.
struct Heard {
    std::wstring name;
    std::wstring description;
    std::wstring shortcut;
};

std::wstring Asked(IAccessible& accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*))
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR answer = nullptr;
    std::wstring text = SUCCEEDED((accessible.*property)(self, &answer)) && answer ? std::wstring(answer) : L"";
    SysFreeString(answer);
    return text;
}

Heard HeardOf(HWND control)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return {L"(no object)", L"", L""};
    Heard heard{Asked(*accessible, &IAccessible::get_accName), Asked(*accessible, &IAccessible::get_accDescription),
                Asked(*accessible, &IAccessible::get_accKeyboardShortcut)};
    accessible->Release();
    return heard;
}

std::string Frame(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

void PrintLine(int id, const Heard& heard, const std::wstring& text);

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

// The text as the control draws it, measured in its font: a static text
// wraps at its width unless told not to, a check or radio box's text
// stands right of the box on one line.
int Overflow(HWND control, const std::wstring& text, const wchar_t* face, int points)
{
    wchar_t windowClass[16] = {};
    GetClassNameW(control, windowClass, 16);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR type = style & 0x0F;
    const bool label = lstrcmpiW(windowClass, L"STATIC") == 0 && type != SS_ICON;
    const bool box = lstrcmpiW(windowClass, L"BUTTON") == 0 &&
                     (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
    // A text that ends in an ellipsis where it does not fit is shown cut
    // on purpose, and read whole.
    if ((!label && !box) || text.empty() || (label && (style & SS_ELLIPSISMASK) != 0))
        return 0;
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HFONT font = CreateFontW(-MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_DONTCARE, FALSE,
                                   FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, FF_DONTCARE, face);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    UINT format = DT_CALCRECT;
    if (box) {
        // Wine draws the box 12 px and its frame wide at 96 DPI, scaled to
        // the window's, and the text half a digit's width right of it.
        int digit = 0;
        GetCharWidth32W(dc, L'0', L'0', &digit);
        client.right -= MulDiv(12, GetDeviceCaps(dc, LOGPIXELSX), 96) + 1 + digit / 2;
        format |= DT_SINGLELINE;
    } else {
        format |= (type == SS_LEFTNOWORDWRAP ? 0u : static_cast<UINT>(DT_WORDBREAK)) |
                  ((style & SS_NOPREFIX) ? static_cast<UINT>(DT_NOPREFIX) : 0u);
    }
    RECT needed{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, format);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    DeleteObject(font);
    const long wider = needed.right - client.right;
    // A line cut short by less than half its height (its leading and
    // descent) still reads.
    const long taller = box || needed.bottom - client.bottom < metrics.tmHeight / 2 ? 0 : needed.bottom - client.bottom;
    return static_cast<int>(std::max({0L, wider, taller}));
}

struct Font {
    const wchar_t* face;
    int points;
};

// The fonts the window's own controls and its pages' are drawn in: none
// for names alone.
struct Fonts {
    HWND window;
    Font own;
    Font pages;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM fontsParameter)
{
    const Fonts& fonts = *reinterpret_cast<const Fonts*>(fontsParameter);
    const Font& font = GetParent(control) == fonts.window ? fonts.own : fonts.pages;
    // Page dialogs are listed through their controls.
    if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
        return TRUE;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    PrintLine(GetDlgCtrlID(control), HeardOf(control), text);
    if (font.face) {
        RECT frame{};
        GetWindowRect(control, &frame);
        std::printf("\t%d\t%s", Overflow(control, text, font.face, font.points), Frame(frame).c_str());
    }
    std::printf("\n");
    return TRUE;
}

void PrintLine(int id, const Heard& heard, const std::wstring& text)
{
    std::printf("%d\t%s\t%s\t%s\t%s", id, zel::Narrow(OnOneLine(heard.name)).c_str(),
                zel::Narrow(OnOneLine(text)).c_str(), zel::Narrow(OnOneLine(heard.description)).c_str(),
                zel::Narrow(heard.shortcut).c_str());
}

void PrintWindow(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    PrintLine(-100, HeardOf(window), zel::Widen(Frame(frame)));
    std::printf("\n");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    std::printf("-101\t\t%s\n", Frame(monitor.rcWork).c_str());
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::printf("-102\t\t%d\n", thread.hwndFocus ? GetDlgCtrlID(thread.hwndFocus) : 0);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2 && argc != 6)
        return 2;
    // Measured at the window's DPI, not scaled to 96 as for a program that
    // knows of none.
    SetProcessDPIAware();
    CoInitialize(nullptr);
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    const Fonts fonts = argc == 6 ? Fonts{window, {argv[2], _wtoi(argv[3])}, {argv[4], _wtoi(argv[5])}}
                                  : Fonts{window, {nullptr, 0}, {nullptr, 0}};
    PrintWindow(window);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(&fonts));
    CoUninitialize();
    return 0;
}
