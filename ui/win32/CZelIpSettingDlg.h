// The main window: the output destination, the IP settings and Sound pages
// under a row of tabs, and the commands that send frames through CPrintOut.
// It hosts the window's behaviour: Win32 messages become its calls, and what
// it decides is done here. Its own message loop (DoModal) lets the keys of
// the behaviour (Ctrl+Tab, F6, the pages' keys) come before the dialog
// manager's.
#pragma once

#include "ui/win32/CTabIpSetting.h"
#include "ui/win32/CTabSound.h"
#include "ui/win32/HwndControls.h"

#include "behaviour/MainWindowBehaviour.h"

#include <windows.h>

#include <string>

namespace zel::win32 {

class CZelIpSettingDlg {
public:
    CZelIpSettingDlg();

    // Runs the window until it is closed; IDOK or IDCANCEL.
    INT_PTR DoModal();
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;
    CTabIpSetting ipPage;
    CTabSound soundPage;
    MainWindowBehaviour behaviour;

private:
    BOOL OnInitDialog();
    void AddAboutToSystemMenu();
    void CreatePages();
    void CreateConfirmation();
    void NameForScreenReaders();
    bool OnSysCommand(WPARAM id);
    void OnCommand(int id, int code);
    void OnSettingClicked();
    void OnTabSelChange();
    void End(INT_PTR result);

    bool PreTranslateMessage(const MSG& message);
    // One message of the window's loop: its keys first, then the dialog's.
    void Dispatch(MSG& message);
    bool PreTranslateKey(WPARAM key);
    void SelectNextTab(bool forward);
    void SwitchPane();
    void TabToNext(bool forward);

    void Carry(const Decision& decision);
    void SendFrame(const CommandFrame& frame);
    void ShowConfirmation(const std::wstring& text);
    void FocusOn(int id);
    HWND PageWindow(PageId page) const;
    HwndControls AllControls() const;
    int FocusId() const;

    HICON icon;
    // That the last send went out; hidden until one did.
    HWND confirmation = nullptr;
    bool ended = false;
    INT_PTR result = IDCANCEL;
};

} // namespace zel::win32
