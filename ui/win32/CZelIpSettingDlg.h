// The main window: the output destination, the IP settings and Sound pages
// under a row of tabs. It hosts the window's behaviour: Win32 messages
// become its calls, and it renders what the behaviour says (WindowHost);
// the behaviour carries each command to the printer. Its own message loop
// (DoModal) lets the keys of the behaviour (Ctrl+Tab, F6, the pages' keys)
// come before the dialog manager's.
#pragma once

#include "ui/win32/CTabIpSetting.h"
#include "ui/win32/CTabSound.h"
#include "ui/win32/HwndControls.h"
#include "ui/win32/StatusLine.h"

#include "behaviour/MainWindowBehaviour.h"
#include "behaviour/MainWindowPresenter.h"
#include "behaviour/WindowHost.h"

#include <windows.h>

namespace zel::win32 {

class CZelIpSettingDlg : private WindowHost {
public:
    // writer: what the frames are sent through.
    explicit CZelIpSettingDlg(FrameWriter& writer);

    // Runs the window until it is closed; IDOK or IDCANCEL.
    INT_PTR DoModal();
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;
    CTabIpSetting ipPage;
    CTabSound soundPage;
    MainWindowBehaviour behaviour;
    MainWindowPresenter presenter;

private:
    BOOL OnInitDialog();
    void AddAboutToSystemMenu();
    void CreatePages();
    void PlacePages();
    // Between the tab control and the row of push buttons: the status line.
    RECT UnderThePages() const;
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

    void ShowMessage(const Message& message) override;
    bool Ask(const Message& question) override;
    void Focus(int id, bool selectText) override;
    void SetText(int id, const Wording& text) override;
    void Describe(int id, const Wording& description) override;
    void DescribeWindow(const Wording& description) override;
    void SayStatus(const Wording& text) override;
    void ShowSendUnderWay(bool underWay) override;

    HWND PageWindow(PageId page) const;
    HwndControls AllControls() const;
    int FocusId() const;

    HICON icon;
    StatusLine statusLine;
    HCURSOR cursorBeforeSend = nullptr;
    bool ended = false;
    INT_PTR result = IDCANCEL;
};

} // namespace zel::win32
