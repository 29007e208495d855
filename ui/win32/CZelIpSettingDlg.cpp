#include "ui/win32/CZelIpSettingDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CAboutDlg.h"
#include "ui/win32/CPortSettingDlg.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/TranslatedText.h"
#include "ui/win32/UserMessage.h"

#include "behaviour/SendOutcome.h"
#include "output/CPrintOut.h"
#include "output/win32/WideText.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

constexpr char kContext[] = "CZelIpSettingDlg";

bool Held(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

CZelIpSettingDlg::CZelIpSettingDlg()
    : behaviour(ipPage.behaviour, soundPage.behaviour)
    , icon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

INT_PTR CZelIpSettingDlg::DoModal()
{
    const InMemoryTemplate main(MainTemplate(), DialogRole::Main);
    if (!CreateDialogIndirectParamW(GetModuleHandleW(nullptr), main.Get(), nullptr, DialogProcOf<CZelIpSettingDlg>,
                                    reinterpret_cast<LPARAM>(this)))
        return -1;
    ShowWindow(hwnd, SW_SHOW);
    MSG message;
    while (!ended && GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    DestroyWindow(hwnd);
    return result;
}

void CZelIpSettingDlg::Dispatch(MSG& message)
{
    if (PreTranslateMessage(message) || IsDialogMessageW(hwnd, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

INT_PTR CZelIpSettingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam);
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->idFrom == IDC_TAB &&
            reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE)
            OnTabSelChange();
        return TRUE;
    case WM_CLOSE:
        End(IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CZelIpSettingDlg::OnInitDialog()
{
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    AddAboutToSystemMenu();
    CreatePages();
    CreateConfirmation();
    NameForScreenReaders();
    // The first tab inserted is selected, without TCN_SELCHANGE.
    OnTabSelChange();
    SetFocus(GetDlgItem(hwnd, IDOK));
    return FALSE;
}

void CZelIpSettingDlg::AddAboutToSystemMenu()
{
    const HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, Translated({kContext, "Version Info ZelIpSetting(&A)..."}).c_str());
}

// The pages lie over the tab control's display area, above it in the Z
// order, as siblings of it.
void CZelIpSettingDlg::CreatePages()
{
    const HWND tab = GetDlgItem(hwnd, IDC_TAB);
    WPARAM index = 0;
    for (const PageEntry& page : Pages()) {
        std::wstring title = Translated(page.title);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessageW(tab, TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&item));
    }
    ipPage.Create(hwnd);
    soundPage.Create(hwnd);
    RECT area{};
    GetWindowRect(tab, &area);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&area), 2);
    TabCtrl_AdjustRect(tab, FALSE, &area);
    for (const PageEntry& page : Pages())
        SetWindowPos(PageWindow(page.page), HWND_TOP, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOACTIVATE);
}

void CZelIpSettingDlg::NameForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_TAB), Translated({kContext, "Printer settings"}));
}

bool CZelIpSettingDlg::OnSysCommand(WPARAM id)
{
    if ((id & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal(hwnd);
    return true;
}

void CZelIpSettingDlg::OnCommand(int id, int code)
{
    if (code == BN_SETFOCUS) {
        // Where F6 and Ctrl+Tab lead back to out of a page.
        behaviour.OnFocusChanged(id);
        return;
    }
    if (code != BN_CLICKED)
        return;
    switch (id) {
    case IDOK:
    case IDCANCEL:
        End(id);
        break;
    case IDC_SETTING:
        OnSettingClicked();
        break;
    case IDC_SET:
        Carry(behaviour.OnSetClicked(AllControls()));
        break;
    case IDC_DISPLAY:
        Carry(behaviour.OnDisplayClicked());
        break;
    default:
        break;
    }
}

void CZelIpSettingDlg::OnSettingClicked()
{
    CPortSettingDlg dialog;
    if (dialog.DoModal(hwnd) != IDOK)
        return;
    const auto shown = behaviour.OnDestinationChosen(dialog.directToPort, dialog.name);
    SetDlgItemTextW(hwnd, IDC_OUTPUT_TYPE, Translated(shown.outputType).c_str());
    SetDlgItemTextW(hwnd, IDC_OUTPUT_NAME, Widen(shown.name).c_str());
}

void CZelIpSettingDlg::OnTabSelChange()
{
    const auto view = behaviour.OnTabSelChange(TabCtrl_GetCurSel(GetDlgItem(hwnd, IDC_TAB)));
    for (const PageEntry& page : Pages())
        ShowWindow(PageWindow(page.page), view.shown == page.page ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(hwnd, IDC_DISPLAY), view.displayEnabled);
}

void CZelIpSettingDlg::End(INT_PTR code)
{
    result = code;
    ended = true;
}

bool CZelIpSettingDlg::PreTranslateMessage(const MSG& message)
{
    if (!message.hwnd || (message.hwnd != hwnd && !IsChild(hwnd, message.hwnd)))
        return false;
    if (message.message == WM_KEYDOWN && PreTranslateKey(message.wParam))
        return true;
    if (IsChild(ipPage.hwnd, message.hwnd) && ipPage.PreTranslateMessage(message))
        return true;
    if (IsChild(soundPage.hwnd, message.hwnd) && soundPage.PreTranslateMessage(message))
        return true;
    // The Tab key goes among the push buttons alone.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        TabToNext(!Held(VK_SHIFT));
        return true;
    }
    return false;
}

// The keys of the whole window, before any page's.
bool CZelIpSettingDlg::PreTranslateKey(WPARAM key)
{
    if (Held(VK_CONTROL) && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
        SelectNextTab(key == VK_TAB ? !Held(VK_SHIFT) : key == VK_NEXT);
        return true;
    }
    if (key == VK_F6) {
        SwitchPane();
        return true;
    }
    return false;
}

void CZelIpSettingDlg::SelectNextTab(bool forward)
{
    const auto step = behaviour.OnNextTab(forward, FocusId());
    if (step.focus)
        FocusOn(*step.focus);
    TabCtrl_SetCurSel(GetDlgItem(hwnd, IDC_TAB), step.select);
    OnTabSelChange();
}

void CZelIpSettingDlg::SwitchPane()
{
    if (const auto id = behaviour.OnSwitchPane(FocusId(), AllControls()))
        FocusOn(*id);
}

void CZelIpSettingDlg::TabToNext(bool forward)
{
    if (const auto id = behaviour.NextInTabOrder(FocusId(), forward))
        FocusOn(*id);
}

void CZelIpSettingDlg::Carry(const Decision& decision)
{
    // It would speak of an earlier send.
    ShowWindow(confirmation, SW_HIDE);
    for (const Message& message : decision.messages)
        UserMessage::Show(hwnd, message);
    if (decision.focus)
        FocusOn(*decision.focus);
    if (decision.frame)
        SendFrame(*decision.frame);
}

void CZelIpSettingDlg::SendFrame(const CommandFrame& frame)
{
    // The send is synchronous and bounded by the writer's deadlines; say so.
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    behaviour.OnSendStarted();
    CPrintOut printOut;
    const OutputDestination& destination = behaviour.destination;
    const SendResult sent = printOut.Send(frame, KindOf(destination.directToPort), destination.name);
    // The keys and clicks that came while the window waited on the port,
    // with the send still under way: a second Return on Set starts nothing.
    MSG waiting;
    while (!ended && PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE)) {
        if (waiting.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(waiting.wParam));
            break;
        }
        Dispatch(waiting);
    }
    behaviour.OnSendEnded();
    SetCursor(before);
    const SendOutcome outcome = SendOutcome::Of(sent);
    switch (outcome.show) {
    case SendOutcome::Show::Box:
        UserMessage::Show(hwnd, outcome.message);
        break;
    case SendOutcome::Show::Confirmation:
        ShowConfirmation(Translated(outcome.message.text));
        break;
    }
}

// Under the pages, where nothing has to be dismissed; a live region, so
// that a screen reader says it without the focus moving.
void CZelIpSettingDlg::ShowConfirmation(const std::wstring& text)
{
    SetWindowTextW(confirmation, text.c_str());
    ShowWindow(confirmation, SW_SHOWNA);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, confirmation, OBJID_CLIENT, CHILDID_SELF);
}

// Between the tab control and the row of buttons, as wide as the tabs.
void CZelIpSettingDlg::CreateConfirmation()
{
    RECT tab{};
    RECT exit{};
    GetWindowRect(GetDlgItem(hwnd, IDC_TAB), &tab);
    GetWindowRect(GetDlgItem(hwnd, IDOK), &exit);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&tab), 2);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&exit), 2);
    confirmation = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX, tab.left, tab.bottom,
                                   tab.right - tab.left, exit.top - tab.bottom, hwnd, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    SendMessageW(confirmation, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// Buttons through the dialog manager, so that the default button follows;
// the other controls directly: an edit given the focus keeps its text
// unselected.
void CZelIpSettingDlg::FocusOn(int id)
{
    const HWND control = AllControls().Control(id);
    if (!control)
        return;
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    else
        SetFocus(control);
}

HWND CZelIpSettingDlg::PageWindow(PageId page) const
{
    return page == PageId::Sound ? soundPage.hwnd : ipPage.hwnd;
}

HwndControls CZelIpSettingDlg::AllControls() const
{
    return {hwnd, ipPage.hwnd, soundPage.hwnd};
}

int CZelIpSettingDlg::FocusId() const
{
    const HWND focus = GetFocus();
    return focus && IsChild(hwnd, focus) ? GetDlgCtrlID(focus) : IDC_STATIC;
}

} // namespace zel::win32
