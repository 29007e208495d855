// Where the user chooses the output destination: a port of this machine or
// a printer. On IDOK, name and directToPort hold the choice. It opens at
// once and reads its lists on threads of their own; while it is open,
// ports that come or go (WM_DEVICECHANGE) and queues the spooler gains or
// loses (asked again every few seconds) come and go in the lists too.
// It hosts the dialog's behaviour: Win32 messages become its calls, and it
// renders what the behaviour says (PortSettingsHost).
#pragma once

#include "ui/win32/ListReading.h"
#include "ui/win32/StatusLine.h"

#include "behaviour/PortSettingsHost.h"
#include "behaviour/PortSettingsPresenter.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel::win32 {

class CPortSettingDlg : private PortSettingsHost {
public:
    CPortSettingDlg();

    // IDOK or IDCANCEL.
    INT_PTR DoModal(HWND owner);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;
    // The chosen item's text exactly as listed, UTF-8.
    std::string name;
    // Whether "Output directly to port :" was checked at OK: 1 or 0.
    int directToPort = 0;
    PortSettingsPresenter presenter;

private:
    void OnInitDialog();
    void RememberOwnSize();
    void OnCommand(int id);
    void OnListRead(PortSettingsPresenter::List list, ListReading& reading);
    void CreateNotes();
    // Left of the buttons, in the dialog's font: the status line.
    RECT StatusArea() const;
    void NameListsForScreenReaders();
    std::optional<std::string> ChosenIn(int id) const;
    // Places the note under the buttons for text; returns how much taller
    // the dialog's client area must be than its own to hold it.
    LONG PlaceNotListed(const std::wstring& text);

    void ShowMessage(const Message& message) override;
    void Focus(int id) override;
    void Check(int id) override;
    void Enable(int id, bool enabled) override;
    void Fill(int id, const std::vector<std::string>& names) override;
    void Describe(int id, const Wording& description) override;
    void DescribeWindow(const Wording& description) override;
    void SayStatus(const Wording& text) override;
    void ShowNotListed(const Wording& text) override;
    void PollQueuesEvery(std::chrono::milliseconds interval) override;
    void SetDirectToPort(int directToPort) override;
    void Accept(const std::string& name) override;

    std::unique_ptr<ListReading> portReading;
    std::unique_ptr<ListReading> printerReading;
    // Says that the lists are being read, and how they changed.
    StatusLine status;
    // Why a list could not be read (IDC_NOT_LISTED).
    HWND notListed = nullptr;
    // The dialog's own size, before the note under the buttons.
    SIZE ownSize{};
    LONG ownClientHeight = 0;
};

} // namespace zel::win32
