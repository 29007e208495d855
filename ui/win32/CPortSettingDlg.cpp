#include "ui/win32/CPortSettingDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CentreOver.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/ListEndKeys.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/TranslatedText.h"
#include "ui/win32/UserMessage.h"

#include "behaviour/SpokenName.h"
#include "output/DestinationLists.h"
#include "unicode/WideText.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <dbt.h>
#include <numeric>

namespace zel::win32 {

namespace {

// After kDpiScaled (WM_APP + 1), which the dialog procedure acts on too.
constexpr UINT kPortsRead = WM_APP + 2;
constexpr UINT kPrintersRead = WM_APP + 3;
constexpr UINT_PTR kQueuePoll = 1;
// Left of the buttons, in dialog units: free in the template.
constexpr RECT kNoteArea{20, 74, 224, 84};

// In the order the sorted list keeps (CompareStringW, case-insensitive), so
// that each item goes in at the end: no list of thousands is shifted.
std::vector<std::wstring> SortedAsTheListSorts(const std::vector<std::string>& names)
{
    std::vector<std::wstring> sorted;
    sorted.reserve(names.size());
    for (const std::string& name : names)
        sorted.push_back(Widen(name));
    std::sort(sorted.begin(), sorted.end(),
              [](const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) < 0; });
    return sorted;
}

// index: an item's, never CB_ERR.
std::wstring ItemText(HWND list, WPARAM index)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    const LRESULT length = SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return text;
}

// The item whose text is text exactly (the list's own search ignores case).
LRESULT IndexOf(HWND list, const std::wstring& text)
{
    LRESULT after = -1;
    for (;;) {
        const LRESULT found =
            SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text.c_str()));
        if (found == CB_ERR || found <= after)
            return CB_ERR;
        if (ItemText(list, static_cast<WPARAM>(found)) == text)
            return found;
        after = found;
    }
}

// The radio button's text as a screen reader should say it.
std::wstring SpokenName(HWND radio)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(radio)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(radio, text.data(), static_cast<int>(text.size()))));
    return Widen(SpokenCaption(Narrow(text)));
}

} // namespace

CPortSettingDlg::CPortSettingDlg()
    : presenter(*this)
{
}

INT_PTR CPortSettingDlg::DoModal(HWND owner)
{
    const InMemoryTemplate dialog(PortSettingsTemplate(), DialogRole::Modal);
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, DialogProcOf<CPortSettingDlg>,
                                   reinterpret_cast<LPARAM>(this));
}

INT_PTR CPortSettingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
    case WM_INITDIALOG:
        CentreOver(hwnd, GetWindow(hwnd, GW_OWNER));
        OnInitDialog();
        return TRUE;
    case kDpiScaled:
        status.Place(StatusArea());
        return TRUE;
    case kPortsRead:
        if (portReading)
            OnListRead(PortSettingsPresenter::List::Ports, *portReading);
        return TRUE;
    case kPrintersRead:
        if (printerReading)
            OnListRead(PortSettingsPresenter::List::Printers, *printerReading);
        return TRUE;
    case WM_TIMER:
        if (wParam == kQueuePoll)
            printerReading->Read();
        return TRUE;
    // Sent to every top-level window when a device (a port among them)
    // comes or goes.
    case WM_DEVICECHANGE:
        if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE || wParam == DBT_DEVNODES_CHANGED)
            portReading->Read();
        return TRUE;
    case WM_DESTROY:
        KillTimer(hwnd, kQueuePoll);
        portReading.reset();
        printerReading.reset();
        return FALSE;
    // F1, from whichever control has the focus.
    case WM_HELP:
        presenter.OnHelp();
        return TRUE;
    // Push buttons also say when they get the focus (BS_NOTIFY).
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        OnCommand(LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

void CPortSettingDlg::OnCommand(int id)
{
    switch (id) {
    case IDOK:
        presenter.OnOkClicked(ChosenIn(IDC_PORT_LIST), ChosenIn(IDC_PRINTER_LIST));
        break;
    case IDCANCEL:
        EndDialog(hwnd, IDCANCEL);
        break;
    // A mnemonic reaches a radio button as a click with Alt held.
    case IDC_DIRECT_PORT:
    case IDC_PRINTER_DRIVER:
        presenter.OnRadioChecked(id, GetKeyState(VK_MENU) < 0);
        break;
    default:
        break;
    }
}

void CPortSettingDlg::OnInitDialog()
{
    RememberOwnSize();
    NameListsForScreenReaders();
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PORT_LIST));
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PRINTER_LIST));
    CreateNotes();
    presenter.OnOpened();
    printerReading = std::make_unique<ListReading>(hwnd, kPrintersRead, EnumeratePrinters);
    portReading = std::make_unique<ListReading>(hwnd, kPortsRead, EnumeratePorts);
    printerReading->Read();
    portReading->Read();
}

void CPortSettingDlg::RememberOwnSize()
{
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    ownSize = {frame.right - frame.left, frame.bottom - frame.top};
    RECT client{};
    GetClientRect(hwnd, &client);
    ownClientHeight = client.bottom;
}

void CPortSettingDlg::OnListRead(PortSettingsPresenter::List list, ListReading& reading)
{
    if (const std::optional<DestinationList> found = reading.Take())
        presenter.OnListRead(list, *found, reading.LastTook());
}

void CPortSettingDlg::CreateNotes()
{
    status.Create(hwnd);
    status.Place(StatusArea());
    notListed = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, hwnd,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_NOT_LISTED)),
                                GetModuleHandleW(nullptr), nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    SendMessageW(notListed, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

RECT CPortSettingDlg::StatusArea() const
{
    RECT area = kNoteArea;
    MapDialogRect(hwnd, &area);
    return area;
}

// Each list is named after the radio button that captions it.
void CPortSettingDlg::NameListsForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_PORT_LIST), SpokenName(GetDlgItem(hwnd, IDC_DIRECT_PORT)));
    SetAccessibleName(GetDlgItem(hwnd, IDC_PRINTER_LIST), SpokenName(GetDlgItem(hwnd, IDC_PRINTER_DRIVER)));
}

std::optional<std::string> CPortSettingDlg::ChosenIn(int id) const
{
    const HWND list = GetDlgItem(hwnd, id);
    const LRESULT chosen = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR)
        return std::nullopt;
    return Narrow(ItemText(list, static_cast<WPARAM>(chosen)));
}

void CPortSettingDlg::ShowMessage(const Message& message)
{
    UserMessage::Show(hwnd, message);
}

// Posted: the dialog manager gives a radio button whose mnemonic was
// pressed the focus after its click.
void CPortSettingDlg::Focus(int id)
{
    PostMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, id)), TRUE);
}

void CPortSettingDlg::Check(int id)
{
    CheckRadioButton(hwnd, IDC_DIRECT_PORT, IDC_PRINTER_DRIVER, id);
}

void CPortSettingDlg::Enable(int id, bool enabled)
{
    EnableWindow(GetDlgItem(hwnd, id), enabled);
}

// Filled in one pass, without drawing in between, its first item at the
// top; the chosen item stays chosen while it is listed.
void CPortSettingDlg::Fill(int id, const std::vector<std::string>& names)
{
    const HWND control = GetDlgItem(hwnd, id);
    const LRESULT chosenIndex = SendMessageW(control, CB_GETCURSEL, 0, 0);
    const std::wstring chosen = chosenIndex == CB_ERR ? L"" : ItemText(control, static_cast<WPARAM>(chosenIndex));
    const std::vector<std::wstring> sorted = SortedAsTheListSorts(names);
    const std::size_t characters = std::accumulate(sorted.begin(), sorted.end(), std::size_t{0},
                                                   [](std::size_t sum, const std::wstring& name) { return sum + name.size() + 1; });
    SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    SendMessageW(control, CB_RESETCONTENT, 0, 0);
    SendMessageW(control, CB_INITSTORAGE, sorted.size(), static_cast<LPARAM>(characters * sizeof(wchar_t)));
    for (const std::wstring& name : sorted)
        SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(control, CB_SETTOPINDEX, 0, 0);
    const LRESULT keep = chosenIndex == CB_ERR ? CB_ERR : IndexOf(control, chosen);
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(keep), 0);
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
}

void CPortSettingDlg::Describe(int id, const Wording& description)
{
    SetAccessibleDescription(GetDlgItem(hwnd, id), Translated(description));
}

void CPortSettingDlg::DescribeWindow(const Wording& description)
{
    SetAccessibleDescription(hwnd, Translated(description));
}

void CPortSettingDlg::SayStatus(const Wording& text)
{
    status.Say(Translated(text));
}

// The dialog grows by the note and is placed again, so that the grown
// part stays on the work area too.
void CPortSettingDlg::ShowNotListed(const Wording& text)
{
    const std::wstring said = Translated(text);
    SetWindowTextW(notListed, said.c_str());
    const LONG growth = said.empty() ? 0 : PlaceNotListed(said);
    ShowWindow(notListed, said.empty() ? SW_HIDE : SW_SHOWNA);
    SetWindowPos(hwnd, nullptr, 0, 0, ownSize.cx, ownSize.cy + growth, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CentreOver(hwnd, GetWindow(hwnd, GW_OWNER));
}

// Under the buttons, as wide as the row of controls above it, as many
// lines high as the text takes there.
LONG CPortSettingDlg::PlaceNotListed(const std::wstring& text)
{
    const auto inDialog = [this](int id) {
        RECT rect{};
        GetWindowRect(GetDlgItem(hwnd, id), &rect);
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    const RECT ok = inDialog(IDOK);
    const RECT cancel = inDialog(IDCANCEL);
    const LONG left = inDialog(IDC_DIRECT_PORT).left;
    const LONG gap = (ok.bottom - ok.top) / 2;
    RECT needed{0, 0, cancel.right - left, 0};
    const HDC dc = GetDC(notListed);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(notListed, WM_GETFONT, 0, 0)));
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, font);
    ReleaseDC(notListed, dc);
    const LONG top = ok.bottom + gap;
    SetWindowPos(notListed, nullptr, left, top, cancel.right - left, needed.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    return top + needed.bottom + gap - ownClientHeight;
}

void CPortSettingDlg::PollQueuesEvery(std::chrono::milliseconds interval)
{
    // Set again, the timer keeps its id and takes the new interval.
    SetTimer(hwnd, kQueuePoll, static_cast<UINT>(interval.count()), nullptr);
}

void CPortSettingDlg::SetDirectToPort(int directToPort)
{
    this->directToPort = directToPort;
}

void CPortSettingDlg::Accept(const std::string& name)
{
    this->name = name;
    EndDialog(hwnd, IDOK);
}

} // namespace zel::win32
