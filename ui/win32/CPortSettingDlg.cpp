#include "ui/win32/CPortSettingDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CentreOver.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/ListEndKeys.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/TranslatedText.h"
#include "ui/win32/UserMessage.h"

#include "behaviour/KeyLists.h"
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

constexpr UINT kPortsRead = WM_APP + 1;
constexpr UINT kPrintersRead = WM_APP + 2;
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
    case kPortsRead:
        OnListRead(ports);
        return TRUE;
    case kPrintersRead:
        OnListRead(printers);
        return TRUE;
    case WM_TIMER:
        if (wParam == kQueuePoll)
            printers.reading->Read();
        return TRUE;
    // Sent to every top-level window when a device (a port among them)
    // comes or goes.
    case WM_DEVICECHANGE:
        if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE || wParam == DBT_DEVNODES_CHANGED)
            ports.reading->Read();
        return TRUE;
    case WM_DESTROY:
        KillTimer(hwnd, kQueuePoll);
        ports.reading.reset();
        printers.reading.reset();
        return FALSE;
    default:
        break;
    }
    // F1, from whichever control has the focus.
    if (message == WM_HELP) {
        UserMessage::Show(hwnd, PortSettingsKeys());
        return TRUE;
    }
    // Push buttons also say when they get the focus (BS_NOTIFY).
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOkClicked();
        break;
    case IDCANCEL:
        EndDialog(hwnd, IDCANCEL);
        break;
    case IDC_DIRECT_PORT:
    case IDC_PRINTER_DRIVER:
        OnRadioClicked(LOWORD(wParam));
        break;
    default:
        break;
    }
    return TRUE;
}

// The lists come when they are read; until then the dialog is in Neither
// mode, OK says that they are still being read, and Cancel works.
void CPortSettingDlg::OnInitDialog()
{
    NameListsForScreenReaders();
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PORT_LIST));
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PRINTER_LIST));
    CreateNote();
    Say(Translated(PortSettingsBehaviour::Reading(PortSettingsBehaviour::List::Printers)));
    StartReading(printers, EnumeratePrinters);
    StartReading(ports, EnumeratePorts);
    // No spooler tells a program of its queues unasked: a light question
    // every few seconds, only while the dialog is open.
    PollQueuesEvery(PortSettingsBehaviour::kQueuePollShortest);
}

void CPortSettingDlg::StartReading(ShownList& list, ListReading::Source source)
{
    const HWND control = GetDlgItem(hwnd, list.id);
    SetAccessibleName(control, SpokenName(GetDlgItem(hwnd, list.radioId)) + L": " +
                                   Translated(PortSettingsBehaviour::Reading(list.kind)));
    list.reading =
        std::make_unique<ListReading>(hwnd, list.kind == PortSettingsBehaviour::List::Ports ? kPortsRead : kPrintersRead, source);
    list.reading->Read();
}

// The first list as it came, what was found even when the listing failed;
// later ones only when they were read in full, their changes said once.
void CPortSettingDlg::OnListRead(ShownList& list)
{
    if (!list.reading)
        return;
    const bool first = !list.reading->Done();
    const std::optional<DestinationList> found = list.reading->Take();
    if (!found)
        return;
    if (list.kind == PortSettingsBehaviour::List::Printers)
        PollQueuesEvery(PortSettingsBehaviour::QueuePollInterval(list.reading->LastTook()));
    if (first) {
        Fill(list, found->names);
        SendMessageW(GetDlgItem(hwnd, list.id), CB_SETTOPINDEX, 0, 0);
        SetAccessibleName(GetDlgItem(hwnd, list.id), SpokenName(GetDlgItem(hwnd, list.radioId)));
        SayWhyNotListed(list, *found);
        if (list.kind == PortSettingsBehaviour::List::Ports)
            ShowMode(behaviour.OnInitDialog(!found->names.empty()));
        if (Other(list).reading->Done())
            ShowWindow(note, SW_HIDE);
        return;
    }
    if (!found->ok())
        return;
    if (const std::optional<Wording> changes = PortSettingsBehaviour::SayChanges(list.names, found->names)) {
        Fill(list, found->names);
        Say(Translated(*changes));
    }
}

// Filled in one pass, without drawing in between; the chosen item stays
// chosen while it is listed.
void CPortSettingDlg::Fill(ShownList& list, const std::vector<std::string>& names)
{
    const HWND control = GetDlgItem(hwnd, list.id);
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
    const LRESULT keep = chosenIndex == CB_ERR ? CB_ERR : IndexOf(control, chosen);
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(keep), 0);
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
    list.names = names;
}

// Set again, the timer keeps its id and takes the new interval.
void CPortSettingDlg::PollQueuesEvery(std::chrono::milliseconds interval)
{
    SetTimer(hwnd, kQueuePoll, static_cast<UINT>(interval.count()), nullptr);
}

// A live region, so that a screen reader says it without the focus moving.
void CPortSettingDlg::Say(const std::wstring& text)
{
    SetWindowTextW(note, text.c_str());
    ShowWindow(note, SW_SHOWNA);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, note, OBJID_CLIENT, CHILDID_SELF);
}

void CPortSettingDlg::CreateNote()
{
    RECT area = kNoteArea;
    MapDialogRect(hwnd, &area);
    note = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_ENDELLIPSIS, area.left,
                           area.top, area.right - area.left, area.bottom - area.top, hwnd, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    SendMessageW(note, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

CPortSettingDlg::ShownList& CPortSettingDlg::Other(const ShownList& list)
{
    return &list == &ports ? printers : ports;
}

// A radio button's mnemonic (Alt held) acts as a click and then hands the
// focus to its list, where the user goes on choosing.
void CPortSettingDlg::OnRadioClicked(int id)
{
    const bool direct = id == IDC_DIRECT_PORT;
    ShowMode(direct ? behaviour.OnDirectPortClicked() : behaviour.OnPrinterDriverClicked());
    if (GetKeyState(VK_MENU) < 0)
        PostMessageW(hwnd, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(hwnd, direct ? IDC_PORT_LIST : IDC_PRINTER_LIST)), TRUE);
}

// Nothing taken: the dialog stays open, the box says why, then the list
// takes the focus.
void CPortSettingDlg::OnOkClicked()
{
    const auto outcome = behaviour.OnOkClicked(ChoiceIn(ports), ChoiceIn(printers));
    directToPort = outcome.directToPort;
    if (outcome.name) {
        name = *outcome.name;
        EndDialog(hwnd, IDOK);
        return;
    }
    UserMessage::Show(hwnd, *outcome.message);
    if (outcome.focus)
        SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, *outcome.focus)), TRUE);
}

// A button is only ever checked here: checking one unchecks the other.
void CPortSettingDlg::ShowMode(const PortSettingsBehaviour::ModeView& view)
{
    if (view.directPortChecked)
        CheckRadioButton(hwnd, IDC_DIRECT_PORT, IDC_PRINTER_DRIVER, IDC_DIRECT_PORT);
    if (view.printerDriverChecked)
        CheckRadioButton(hwnd, IDC_DIRECT_PORT, IDC_PRINTER_DRIVER, IDC_PRINTER_DRIVER);
    EnableWindow(GetDlgItem(hwnd, IDC_PORT_LIST), view.portListEnabled);
    EnableWindow(GetDlgItem(hwnd, IDC_PRINTER_LIST), view.printerListEnabled);
}

PortSettingsBehaviour::ListChoice CPortSettingDlg::ChoiceIn(const ShownList& shown) const
{
    const HWND list = GetDlgItem(hwnd, shown.id);
    PortSettingsBehaviour::ListChoice choice;
    const LRESULT chosen = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (chosen != CB_ERR)
        choice.chosen = Narrow(ItemText(list, static_cast<WPARAM>(chosen)));
    choice.empty = SendMessageW(list, CB_GETCOUNT, 0, 0) <= 0;
    choice.reading = !shown.reading->Done();
    return choice;
}

// Said with the list it concerns: a screen reader reads it as the list's
// name, after the radio button's words.
void CPortSettingDlg::SayWhyNotListed(const ShownList& list, const DestinationList& found)
{
    const std::optional<Wording> why = PortSettingsBehaviour::WhyNotListed(found);
    if (!why)
        return;
    SetAccessibleName(GetDlgItem(hwnd, list.id),
                      SpokenName(GetDlgItem(hwnd, list.radioId)) + L": " + Translated(*why));
}

// Each list is named after the radio button that captions it.
void CPortSettingDlg::NameListsForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_PORT_LIST), SpokenName(GetDlgItem(hwnd, IDC_DIRECT_PORT)));
    SetAccessibleName(GetDlgItem(hwnd, IDC_PRINTER_LIST), SpokenName(GetDlgItem(hwnd, IDC_PRINTER_DRIVER)));
}

} // namespace zel::win32
