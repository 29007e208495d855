#include "ui/win32/CTabIpSetting.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/HwndControls.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/PageKeyOf.h"
#include "ui/win32/TranslatedText.h"
#include "ui/win32/UserMessage.h"

#include "behaviour/OctetPaste.h"
#include "protocol/NetworkSettings.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <commctrl.h>


namespace zel::win32 {

namespace {

constexpr UINT_PTR kPasteSubclassId = 1;

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::u16string_view View(const std::wstring& text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring FromView(std::u16string_view text)
{
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

} // namespace

void CTabIpSetting::Create(HWND mainWindow)
{
    const InMemoryTemplate page(TabIpTemplate(), DialogRole::Page);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), page.Get(), mainWindow, DialogProcOf<CTabIpSetting>,
                               reinterpret_cast<LPARAM>(this));
}

INT_PTR CTabIpSetting::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE;
    case WM_COMMAND:
        // Only the octet fields are edits here.
        if (HIWORD(wParam) == EN_SETFOCUS)
            behaviour.OnFieldSetFocus(LOWORD(wParam));
        else if (LOWORD(wParam) == IDC_USE_DHCP && HIWORD(wParam) == BN_CLICKED)
            OnUseDhcpClicked();
        return TRUE;
    default:
        return FALSE;
    }
}

bool CTabIpSetting::PreTranslateMessage(const MSG& message)
{
    if (message.message == WM_KEYDOWN) {
        const auto pressed = behaviour.OnKeyDown(PageKeyOf(message.wParam));
        if (pressed.moveTo)
            MoveOnTo(*pressed.moveTo);
        return pressed.consumed;
    }
    if (message.message != WM_CHAR)
        return false;
    const auto typed = behaviour.OnCharacter(static_cast<char16_t>(message.wParam), HwndControls{hwnd});
    if (!typed.moveTo)
        return false;
    // The field gets its character before the focus leaves it.
    DispatchMessageW(&message);
    MoveOnTo(*typed.moveTo);
    return true;
}

void CTabIpSetting::OnInitDialog()
{
    for (int id = IDC_IP_1; id < IDC_IP_1 + static_cast<int>(kOctetFieldCount); ++id) {
        const HWND field = GetDlgItem(hwnd, id);
        SendMessageW(field, EM_LIMITTEXT, kMostOctetDigits, 0);
        SetWindowSubclass(field, FieldProc, kPasteSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    NameFieldsForScreenReaders();
}

void CTabIpSetting::OnUseDhcpClicked()
{
    const bool enabled = behaviour.OnUseDhcpClicked(IsDlgButtonChecked(hwnd, IDC_USE_DHCP) == BST_CHECKED);
    for (int id = IDC_IP_1; id < IDC_IP_1 + static_cast<int>(kOctetFieldCount); ++id)
        EnableWindow(GetDlgItem(hwnd, id), enabled);
}

void CTabIpSetting::OnPaste(HWND field)
{
    const std::wstring pasted = ClipboardText(hwnd);
    const std::wstring text = FromView(HwndControls{hwnd}.Text(GetDlgCtrlID(field)));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const PasteOutcome outcome = DecideOctetPaste(GetDlgCtrlID(field), {View(text), start, end - start}, View(pasted));
    switch (outcome.kind) {
    case PasteOutcome::Kind::Insert:
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(FromView(outcome.insertText).c_str()));
        break;
    case PasteOutcome::Kind::FillRow:
        for (std::size_t i = 0; i < outcome.rowTexts.size(); ++i)
            SetDlgItemTextW(hwnd, outcome.firstFieldOfRow + static_cast<int>(i), FromView(outcome.rowTexts[i]).c_str());
        break;
    case PasteOutcome::Kind::Refuse:
        UserMessage::Show(GetAncestor(hwnd, GA_ROOT), {*outcome.message});
        SetFocus(field);
        break;
    }
}

void CTabIpSetting::NameFieldsForScreenReaders()
{
    for (int id = IDC_IP_1; id < IDC_IP_1 + static_cast<int>(kOctetFieldCount); ++id)
        SetAccessibleName(GetDlgItem(hwnd, id), Translated(IpSettingBehaviour::FieldName(id)));
}

// Selecting the whole text lets the next key replace it.
void CTabIpSetting::MoveOnTo(int id)
{
    const HWND field = GetDlgItem(hwnd, id);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK CTabIpSetting::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                          DWORD_PTR page)
{
    if (message == WM_PASTE) {
        reinterpret_cast<CTabIpSetting*>(page)->OnPaste(field);
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(field, FieldProc, kPasteSubclassId);
    return DefSubclassProc(field, message, wParam, lParam);
}

} // namespace zel::win32
