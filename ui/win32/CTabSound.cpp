/*
 * Shows a child dialog with a group of radio buttons, and tells the message loop whether behaviour
 * consumes a key before the page's controls see it.
 */
#include "ui/win32/CTabSound.h"

#include "ui/win32/DialogProcOf.h"
#include "ui/win32/InMemoryTemplate.h"
#include "ui/win32/PageKeyOf.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace zel::win32 {

void CTabSound::Create(HWND mainWindow)
{
    const InMemoryTemplate page(TabSoundTemplate(), DialogRole::Page);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), page.Get(), mainWindow, DialogProcOf<CTabSound>,
                               reinterpret_cast<LPARAM>(this));
}

INT_PTR CTabSound::OnMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // Checks IDC_BUZZER and clears the others in the id range up to IDC_SOUND, so that one choice
    // is set from the start.
    CheckRadioButton(hwnd, IDC_BUZZER, IDC_SOUND, IDC_BUZZER);
    // The main window gives the focus.
    return FALSE;
}

bool CTabSound::PreTranslateMessage(const MSG& message) const
{
    return message.message == WM_KEYDOWN && behaviour.Consumes(PageKeyOf(message.wParam));
}

} // namespace zel::win32
