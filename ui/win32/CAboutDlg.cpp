/*
 * Runs the About box as a modal dialog from a template built in memory. DoModal passes this object
 * along as the creation parameter, and OnMessage handles the dialog's messages. Opening centres
 * the box over its owner and gives the icon control its picture and spoken name; OK or Cancel ends
 * it.
 */
#include "ui/win32/CAboutDlg.h"

#include "ui/win32/AccessibleName.h"
#include "ui/win32/CentreOver.h"
#include "ui/win32/DialogProcOf.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/TranslatedText.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <algorithm>

namespace zel::win32 {

namespace {

const ControlTemplate& IconControl()
{
    const auto& controls = AboutTemplate().controls;
    // Relies on the template holding an icon control; of several, the first counts.
    return *std::find_if(controls.begin(), controls.end(),
                         [](const ControlTemplate& control) { return control.kind == ControlKind::Icon; });
}

} // namespace

void CAboutDlg::DoModal(HWND owner)
{
    // The call below returns only when the box has closed, so this local outlives the dialog.
    const InMemoryTemplate about(AboutTemplate(), DialogRole::Modal);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), about.Get(), owner, DialogProcOf<CAboutDlg>,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
    case WM_INITDIALOG: {
        CentreOver(hwnd, GetWindow(hwnd, GW_OWNER));
        // The icon control is the only one without text: it has no id.
        const HWND icon = FindWindowExW(hwnd, nullptr, L"STATIC", L"");
        // LoadIconW gives a shared icon, which nobody has to destroy.
        SendMessageW(icon, STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))), 0);
        SetAccessibleName(icon, Translated({"DialogTemplate", IconControl().text}));
        return TRUE;
    }
    // Esc and the title bar's close button also arrive here as IDCANCEL, with a high word of 0,
    // which is BN_CLICKED.
    case WM_COMMAND:
        // Push buttons also say when they get the focus (BS_NOTIFY).
        if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            EndDialog(hwnd, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace zel::win32
