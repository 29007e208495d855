/*
 * Runs a child dialog of octet fields and a DHCP box, asking behaviour what to do with input and
 * carrying out the answer. Keys and typed characters pass through PreTranslateMessage before the
 * controls see them. Text that arrives whole reaches FieldProc, the subclass of each octet field,
 * and from there OnReplace, which inserts it, spreads it over a row or refuses it. A refusal is
 * posted to the page, so that it is carried out after the sender's call has returned. Create comes
 * first: during it hwnd is set and the fields are subclassed.
 */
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
#include <imm.h>


namespace zel::win32 {

namespace {

// Names the subclass together with FieldProc: setting and removing it must use the same pair.
constexpr UINT_PTR kPasteSubclassId = 1;
// Posted to the page: the field (wParam: its id) refused a text.
constexpr UINT kTextRefused = WM_APP + 1;

// Empty when the clipboard cannot be opened or holds no Unicode text.
std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied up to the terminating null while the block is locked: the clipboard owns the
            // handle, which must not be freed here or used after CloseClipboard.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// What an input method committed to field, taken from it.
std::wstring CommittedText(HWND field)
{
    std::wstring text;
    if (HIMC context = ImmGetContext(field)) {
        // The first call only measures, in bytes and without a terminating null: for three UTF-16
        // units it gives 6, and 6 / 2 sizes the string to 3. Zero or a negative error code leaves
        // the text empty.
        const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
        if (bytes > 0) {
            text.resize(static_cast<std::size_t>(bytes) / sizeof(wchar_t));
            ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(), static_cast<DWORD>(bytes));
        }
        ImmReleaseContext(field, context);
    }
    return text;
}

// A cast is enough, as wchar_t is a 16-bit UTF-16 unit on Windows. The view borrows the buffer of
// text, which must outlive it unchanged.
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
        // FALSE keeps the system from giving the focus to a control of the page.
        return FALSE;
    case kTextRefused:
        CarryOut(OctetTextRefusal(static_cast<int>(wParam)), *this);
        return TRUE;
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
        // moveTo and consumed are separate answers: a key may move the focus and still go on to
        // its control, or be consumed without a move.
        const auto pressed = behaviour.OnKeyDown(PageKeyOf(message.wParam));
        if (pressed.moveTo)
            Focus(*pressed.moveTo, true);
        return pressed.consumed;
    }
    if (message.message != WM_CHAR)
        return false;
    // behaviour sees the fields as they stand before this character is entered.
    const auto typed = behaviour.OnCharacter(static_cast<char16_t>(message.wParam), HwndControls{hwnd});
    if (!typed.moveTo)
        return false;
    // The field gets its character before the focus leaves it.
    DispatchMessageW(&message);
    Focus(*typed.moveTo, true);
    // Already dispatched above; false would let the message loop dispatch it a second time.
    return true;
}

void CTabIpSetting::OnInitDialog()
{
    // The octet fields' ids must run without a gap from IDC_IP_1, here and in the other loops over
    // them. Each subclass keeps a plain pointer to this page, which must therefore outlive its
    // fields.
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

void CTabIpSetting::OnReplace(HWND field, const std::wstring& given, WPARAM canUndo)
{
    // The decision needs the text and the selection it would replace. With "192" and its last two
    // characters selected, start is 1 and end is 3, so a length of 2 is passed.
    const std::wstring text = FromView(HwndControls{hwnd}.Text(GetDlgCtrlID(field)));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const PasteOutcome outcome = DecideOctetPaste(GetDlgCtrlID(field), {View(text), start, end - start}, View(given));
    switch (outcome.kind) {
    case PasteOutcome::Kind::Insert: {
        // Fits: the edit's limit cuts nothing.
        const std::wstring insert = FromView(outcome.insertText);
        // This EM_REPLACESEL comes back through FieldProc. Without the flag it would be taken for
        // new text and lead to OnReplace again.
        inserting = true;
        SendMessageW(field, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(insert.c_str()));
        inserting = false;
        break;
    }
    case PasteOutcome::Kind::FillRow:
        // The texts go to consecutive ids by WM_SETTEXT, so FieldProc's length check applies to
        // them too.
        for (std::size_t i = 0; i < outcome.rowTexts.size(); ++i)
            SetDlgItemTextW(hwnd, outcome.firstFieldOfRow + static_cast<int>(i), FromView(outcome.rowTexts[i]).c_str());
        break;
    case PasteOutcome::Kind::Refuse:
        PostRefusal(field);
        break;
    }
}

// Shown once the sender (another program, waiting for its answer) is done.
void CTabIpSetting::PostRefusal(HWND field)
{
    PostMessageW(hwnd, kTextRefused, static_cast<WPARAM>(GetDlgCtrlID(field)), 0);
}

void CTabIpSetting::ShowMessage(const Message& message)
{
    // The page is a child window, so the box gets the top-level window above it as its owner.
    UserMessage::Show(GetAncestor(hwnd, GA_ROOT), message);
}

bool CTabIpSetting::Ask(const Message& question)
{
    return UserMessage::Ask(GetAncestor(hwnd, GA_ROOT), question);
}

void CTabIpSetting::NameFieldsForScreenReaders()
{
    for (int id = IDC_IP_1; id < IDC_IP_1 + static_cast<int>(kOctetFieldCount); ++id)
        SetAccessibleName(GetDlgItem(hwnd, id), Translated(IpSettingBehaviour::FieldName(id)));
}

void CTabIpSetting::Focus(int id, bool selectText)
{
    const HWND field = GetDlgItem(hwnd, id);
    SetFocus(field);
    if (selectText)
        SendMessageW(field, EM_SETSEL, 0, -1);
}

// Text reaches a field whole by every way but typing: a paste, an input
// method's commit, EM_REPLACESEL and WM_SETTEXT from a program such as a
// dictation tool. The edit's limit would cut it; it is refused instead.
LRESULT CALLBACK CTabIpSetting::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                          DWORD_PTR page)
{
    auto* self = reinterpret_cast<CTabIpSetting*>(page);
    switch (message) {
    case WM_PASTE:
        self->OnReplace(field, ClipboardText(self->hwnd), TRUE);
        return 0;
    case EM_REPLACESEL:
        if (self->inserting)
            break;
        // A null text counts as an empty one. wParam carries the sender's own choice whether the
        // change can be undone.
        self->OnReplace(field, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", wParam);
        return 0;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) {
            self->OnReplace(field, CommittedText(field), TRUE);
            // Not passed on, or the edit would enter the committed text itself as well. A
            // composition still under way has no result string and goes to the edit as usual.
            return 0;
        }
        break;
    case WM_SETTEXT:
        if (lParam && wcslen(reinterpret_cast<const wchar_t*>(lParam)) > kMostOctetDigits) {
            self->PostRefusal(field);
            // FALSE tells the sender that the text was not set.
            return FALSE;
        }
        break;
    case WM_NCDESTROY:
        // A subclass has to be removed before its window is gone; the message itself still goes on
        // down the chain.
        RemoveWindowSubclass(field, FieldProc, kPasteSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

} // namespace zel::win32
