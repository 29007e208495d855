/*
 * Runs the main window: Win32 messages become calls on behaviour and presenter, and the WindowHost
 * overrides carry out what is asked of the window. DoModal creates the dialog, whose WM_INITDIALOG
 * builds the pages and the status line, then loops until End sets the flag. Dispatch offers a
 * message to the window's own keys, then to the page it is meant for, then to the dialog manager,
 * and last to the control itself. OnTabSelChange has to follow a change of tab, by mouse or by
 * key, as it alone shows the right page.
 */
#include "ui/win32/CZelIpSettingDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CAboutDlg.h"
#include "ui/win32/CPortSettingDlg.h"
#include "ui/win32/CentreOver.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/TranslatedText.h"
#include "ui/win32/UserMessage.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

constexpr char kContext[] = "CZelIpSettingDlg";

// The high bit makes the result negative while the key is down. The state belongs to the message
// last taken from the queue, so a key handled late still sees the modifiers it was pressed with.
bool Held(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

// Members are built in the order the header declares them: the pages before behaviour, which is
// given theirs, and behaviour before presenter.
CZelIpSettingDlg::CZelIpSettingDlg(FrameWriter& writer)
    : behaviour(ipPage.behaviour, soundPage.behaviour)
    , presenter(behaviour, *this, writer)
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
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; either ends the loop with result as it
    // stands, IDCANCEL unless End has set it. ended is never reset, so an object runs its window
    // once.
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
    case kDpiScaled:
        // This window laid both out from the tab control's rectangle, so they are placed again
        // from the scaled one.
        PlacePages();
        statusLine.Place(UnderThePages());
        return TRUE;
    // F1, from any control of the window or its pages: the system turns
    // it into WM_HELP.
    case WM_HELP:
        presenter.OnHelp();
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            presenter.OnDeactivated();
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CZelIpSettingDlg::OnInitDialog()
{
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    AddAboutToSystemMenu();
    // The pages and the status line must exist before OnTabSelChange and OnOpened, which work on
    // them.
    CreatePages();
    statusLine.Create(hwnd);
    statusLine.Place(UnderThePages());
    NameForScreenReaders();
    // The first tab inserted is selected, without TCN_SELCHANGE.
    OnTabSelChange();
    CentreInWorkArea(hwnd);
    // It gives the first focus: FALSE keeps the system from giving another.
    presenter.OnOpened();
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
        // A variable, because pszText takes a writable pointer that must last until the tab
        // control has handled the message. The tabs get their indices in the order of Pages().
        std::wstring title = Translated(page.title);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessageW(tab, TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&item));
    }
    ipPage.Create(hwnd);
    soundPage.Create(hwnd);
    PlacePages();
}

void CZelIpSettingDlg::PlacePages()
{
    const HWND tab = GetDlgItem(hwnd, IDC_TAB);
    RECT area{};
    GetWindowRect(tab, &area);
    // From screen to client coordinates, as the pages are children of this window; the rectangle
    // passes as two points. TabCtrl_AdjustRect then cuts it down from the whole control to its
    // display area.
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&area), 2);
    TabCtrl_AdjustRect(tab, FALSE, &area);
    for (const PageEntry& page : Pages())
        SetWindowPos(PageWindow(page.page), HWND_TOP, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOACTIVATE);
}

RECT CZelIpSettingDlg::UnderThePages() const
{
    RECT tab{};
    RECT exit{};
    GetWindowRect(GetDlgItem(hwnd, IDC_TAB), &tab);
    GetWindowRect(GetDlgItem(hwnd, IDOK), &exit);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&tab), 2);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&exit), 2);
    // With the tab control from 10 to 390 across and ending at 200, and the button starting at
    // 240, the strip is 380 wide and 40 high.
    return {tab.left, tab.bottom, tab.right, exit.top};
}

void CZelIpSettingDlg::NameForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_TAB), Translated(TabRowName()));
}

bool CZelIpSettingDlg::OnSysCommand(WPARAM id)
{
    // The system uses the low four bits of the id itself, so they are masked off: 0x0013 compares
    // as 0x0010. IDM_ABOUTBOX must have them zero to match. false leaves other commands to the
    // default handling.
    if ((id & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal(hwnd);
    return true;
}

void CZelIpSettingDlg::OnCommand(int id, int code)
{
    // A button sends this only with the BS_NOTIFY style, so a new button needs that style to be
    // noted here.
    if (code == BN_SETFOCUS) {
        // Where F6 and Ctrl+Tab lead back to out of a page.
        behaviour.OnFocusChanged(id);
        return;
    }
    if (code != BN_CLICKED)
        return;
    // Esc ends up here too: the dialog manager sends IDCANCEL with a zero code, which equals
    // BN_CLICKED.
    switch (id) {
    case IDOK:
    case IDCANCEL:
        End(id);
        break;
    case IDC_SETTING:
        OnSettingClicked();
        break;
    case IDC_SET:
        presenter.OnSetClicked(AllControls());
        break;
    case IDC_DISPLAY:
        presenter.OnDisplayClicked();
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
    presenter.OnDestinationChosen(dialog.directToPort, dialog.name);
}

void CZelIpSettingDlg::OnTabSelChange()
{
    const auto view = behaviour.OnTabSelChange(TabCtrl_GetCurSel(GetDlgItem(hwnd, IDC_TAB)));
    for (const PageEntry& page : Pages())
        ShowWindow(PageWindow(page.page), view.shown == page.page ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(hwnd, IDC_DISPLAY), view.displayEnabled);
}

// Only marks the end: DoModal destroys the window after its loop, so no handler still running
// finds it gone.
void CZelIpSettingDlg::End(INT_PTR code)
{
    result = code;
    ended = true;
}

bool CZelIpSettingDlg::PreTranslateMessage(const MSG& message)
{
    // Messages without a window, or for another top-level window, are left to the rest of
    // Dispatch.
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
        // Shift counts for Tab alone: Ctrl+Tab goes forward and Ctrl+Shift+Tab back, while
        // Ctrl+Page Down goes forward and Ctrl+Page Up back.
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
    const HWND tab = GetDlgItem(hwnd, IDC_TAB);
    // TabCtrl_SetCurSel sends no TCN_SELCHANGE, hence the direct call below. FocusId is read
    // before the old page is hidden.
    TabCtrl_SetCurSel(tab, presenter.OnNextTab(forward, FocusId()));
    OnTabSelChange();
    // As a click on the tab: a screen reader hears which one is selected.
    NotifyWinEvent(EVENT_OBJECT_SELECTION, tab, OBJID_CLIENT, TabCtrl_GetCurSel(tab) + 1);
}

void CZelIpSettingDlg::SwitchPane()
{
    presenter.OnSwitchPane(FocusId(), AllControls());
}

void CZelIpSettingDlg::TabToNext(bool forward)
{
    presenter.OnTabKey(FocusId(), forward);
}

void CZelIpSettingDlg::ShowMessage(const Message& message)
{
    UserMessage::Show(hwnd, message);
}

bool CZelIpSettingDlg::Ask(const Message& question)
{
    return UserMessage::Ask(hwnd, question);
}

// Buttons through the dialog manager, so that the default button follows;
// the other controls directly: an edit given the focus so keeps its text
// unselected.
void CZelIpSettingDlg::Focus(int id, bool selectText)
{
    const HWND control = AllControls().Control(id);
    if (!control)
        return;
    // The control's own answer chooses the way. TRUE with WM_NEXTDLGCTL means that wParam is a
    // window handle, and EM_SETSEL goes only to a control that reports it understands it, as edits
    // do.
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    else
        SetFocus(control);
    if (selectText && (code & DLGC_HASSETSEL))
        SendMessageW(control, EM_SETSEL, 0, -1);
}

void CZelIpSettingDlg::SetText(int id, const Wording& text)
{
    SetWindowTextW(AllControls().Control(id), Translated(text).c_str());
}

void CZelIpSettingDlg::Describe(int id, const Wording& description)
{
    if (const HWND control = AllControls().Control(id))
        SetAccessibleDescription(control, Translated(description));
}

void CZelIpSettingDlg::DescribeWindow(const Wording& description)
{
    SetAccessibleDescription(hwnd, Translated(description));
}

void CZelIpSettingDlg::SayStatus(const Wording& text)
{
    statusLine.Say(Translated(text));
}

// The send is synchronous: the cursor says so until it is over.
void CZelIpSettingDlg::ShowSendUnderWay(bool underWay)
{
    if (underWay) {
        cursorBeforeSend = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    // The keys and clicks that came while the window waited on the port.
    MSG waiting;
    // They go through Dispatch as in DoModal, with the wait cursor restored only afterwards, until
    // the queue is empty or one of them ends the window.
    while (!ended && PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE)) {
        if (waiting.message == WM_QUIT) {
            // PeekMessageW has removed it from the queue, so it is posted again for DoModal's loop
            // to stop on.
            PostQuitMessage(static_cast<int>(waiting.wParam));
            break;
        }
        Dispatch(waiting);
    }
    SetCursor(cursorBeforeSend);
}

HWND CZelIpSettingDlg::PageWindow(PageId page) const
{
    // Any page but Sound gives the IP page, so a further PageId needs its own branch here.
    return page == PageId::Sound ? soundPage.hwnd : ipPage.hwnd;
}

HwndControls CZelIpSettingDlg::AllControls() const
{
    return {hwnd, ipPage.hwnd, soundPage.hwnd};
}

int CZelIpSettingDlg::FocusId() const
{
    const HWND focus = GetFocus();
    // IDC_STATIC stands for no control of this window, whether nothing has the focus or another
    // window does. IsChild looks at all descendants, so controls on the pages count.
    return focus && IsChild(hwnd, focus) ? GetDlgCtrlID(focus) : IDC_STATIC;
}

} // namespace zel::win32
