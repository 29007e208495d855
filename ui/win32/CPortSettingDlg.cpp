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

namespace zel::win32 {

namespace {

void AddNames(HWND list, const DestinationList& found)
{
    for (const std::string& name : found.names)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
}

// index: an item's, never CB_ERR.
std::wstring ItemText(HWND list, WPARAM index)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    const LRESULT length = SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return text;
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
    if (message == WM_INITDIALOG) {
        CentreOver(hwnd, GetWindow(hwnd, GW_OWNER));
        OnInitDialog();
        return TRUE;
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

void CPortSettingDlg::OnInitDialog()
{
    NameListsForScreenReaders();
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PORT_LIST));
    GiveHomeAndEndKeys(GetDlgItem(hwnd, IDC_PRINTER_LIST));
    const DestinationList printers = EnumeratePrinters();
    AddNames(GetDlgItem(hwnd, IDC_PRINTER_LIST), printers);
    SayWhyNotListed(IDC_PRINTER_LIST, printers);
    const DestinationList ports = EnumeratePorts();
    AddNames(GetDlgItem(hwnd, IDC_PORT_LIST), ports);
    SayWhyNotListed(IDC_PORT_LIST, ports);
    ShowMode(behaviour.OnInitDialog(!ports.names.empty()));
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
    const auto outcome = behaviour.OnOkClicked(ChoiceIn(IDC_PORT_LIST), ChoiceIn(IDC_PRINTER_LIST));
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

PortSettingsBehaviour::ListChoice CPortSettingDlg::ChoiceIn(int listId) const
{
    const HWND list = GetDlgItem(hwnd, listId);
    PortSettingsBehaviour::ListChoice choice;
    const LRESULT chosen = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (chosen != CB_ERR)
        choice.chosen = Narrow(ItemText(list, static_cast<WPARAM>(chosen)));
    choice.empty = SendMessageW(list, CB_GETCOUNT, 0, 0) <= 0;
    return choice;
}

// Said with the list it concerns: a screen reader reads it as the list's
// name, after the radio button's words.
void CPortSettingDlg::SayWhyNotListed(int listId, const DestinationList& found)
{
    const std::optional<Wording> why = PortSettingsBehaviour::WhyNotListed(found);
    if (!why)
        return;
    const int radioId = listId == IDC_PORT_LIST ? IDC_DIRECT_PORT : IDC_PRINTER_DRIVER;
    SetAccessibleName(GetDlgItem(hwnd, listId),
                      SpokenName(GetDlgItem(hwnd, radioId)) + L": " + Translated(*why));
}

// Each list is named after the radio button that captions it.
void CPortSettingDlg::NameListsForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_PORT_LIST), SpokenName(GetDlgItem(hwnd, IDC_DIRECT_PORT)));
    SetAccessibleName(GetDlgItem(hwnd, IDC_PRINTER_LIST), SpokenName(GetDlgItem(hwnd, IDC_PRINTER_DRIVER)));
}

} // namespace zel::win32
