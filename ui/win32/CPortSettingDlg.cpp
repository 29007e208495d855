#include "ui/win32/CPortSettingDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CentreOver.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/InMemoryTemplate.h"

#include "output/DestinationLists.h"
#include "output/win32/WideText.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace zel::win32 {

namespace {

void AddNames(HWND list, const DestinationList& found)
{
    for (const std::string& name : found.names)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
}

std::wstring ItemText(HWND list, LRESULT index)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    const LRESULT length = SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return text;
}

// The radio button's text as a screen reader should say it: without the
// mnemonic marker ("&" or a Japanese "(&D)") and the colon that ties it to
// its list on screen.
std::wstring SpokenName(HWND radio)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(radio)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(radio, text.data(), static_cast<int>(text.size()))));
    if (const auto open = text.find(L"(&"); open != std::wstring::npos && text.find(L')', open) == open + 3)
        text.erase(open, 4);
    std::erase(text, L'&');
    if (text.ends_with(L" :"))
        text.resize(text.size() - 2);
    return text;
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
    if (message != WM_COMMAND)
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
        if (HIWORD(wParam) == BN_CLICKED)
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
    AddNames(GetDlgItem(hwnd, IDC_PRINTER_LIST), EnumeratePrinters());
    const DestinationList ports = EnumeratePorts();
    // Without ports neither button is checked and both lists stay enabled,
    // so that a printer can still be chosen.
    if (ports.names.empty())
        return;
    AddNames(GetDlgItem(hwnd, IDC_PORT_LIST), ports);
    CheckRadioButton(hwnd, IDC_DIRECT_PORT, IDC_PRINTER_DRIVER, IDC_DIRECT_PORT);
    OnRadioClicked(IDC_DIRECT_PORT);
}

// A radio button's mnemonic (Alt held) acts as a click and then hands the
// focus to its list, where the user goes on choosing.
void CPortSettingDlg::OnRadioClicked(int id)
{
    const bool direct = id == IDC_DIRECT_PORT;
    EnableWindow(GetDlgItem(hwnd, IDC_PORT_LIST), direct);
    EnableWindow(GetDlgItem(hwnd, IDC_PRINTER_LIST), !direct);
    if (GetKeyState(VK_MENU) < 0)
        PostMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, direct ? IDC_PORT_LIST : IDC_PRINTER_LIST)),
                     TRUE);
}

// Nothing chosen in the list that counts: stay open, and say so without a
// word, for those who cannot see that nothing is chosen.
void CPortSettingDlg::OnOkClicked()
{
    directToPort = IsDlgButtonChecked(hwnd, IDC_DIRECT_PORT) == BST_CHECKED ? 1 : 0;
    const HWND list = GetDlgItem(hwnd, directToPort ? IDC_PORT_LIST : IDC_PRINTER_LIST);
    const LRESULT chosen = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) {
        MessageBeep(MB_ICONEXCLAMATION);
        SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
        return;
    }
    name = Narrow(ItemText(list, chosen));
    EndDialog(hwnd, IDOK);
}

// Each list is named after the radio button that captions it.
void CPortSettingDlg::NameListsForScreenReaders()
{
    SetAccessibleName(GetDlgItem(hwnd, IDC_PORT_LIST), SpokenName(GetDlgItem(hwnd, IDC_DIRECT_PORT)));
    SetAccessibleName(GetDlgItem(hwnd, IDC_PRINTER_LIST), SpokenName(GetDlgItem(hwnd, IDC_PRINTER_DRIVER)));
}

} // namespace zel::win32
