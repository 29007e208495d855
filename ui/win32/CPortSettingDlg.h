// Where the user chooses the output destination: a port of this machine or
// a printer. On IDOK, name and directToPort hold the choice. It opens at
// once and reads its lists on threads of their own; while it is open,
// ports that come or go (WM_DEVICECHANGE) and queues the spooler gains or
// loses (asked again every few seconds) come and go in the lists too.
#pragma once

#include "ui/win32/ListReading.h"

#include "behaviour/PortSettingsBehaviour.h"
#include "res/ResourceIds.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zel::win32 {

class CPortSettingDlg {
public:
    // IDOK or IDCANCEL.
    INT_PTR DoModal(HWND owner);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;
    // The chosen item's text exactly as listed, UTF-8.
    std::string name;
    // Whether "Output directly to port :" was checked at OK: 1 or 0.
    int directToPort = 0;
    PortSettingsBehaviour behaviour;

private:
    // The list a reading fills, what it shows, and the button that captions it.
    struct ShownList {
        int id;
        int radioId;
        PortSettingsBehaviour::List kind;
        std::unique_ptr<ListReading> reading;
        std::vector<std::string> names;
    };

    void OnInitDialog();
    void StartReading(ShownList& list, ListReading::Source source);
    void OnListRead(ShownList& list);
    void Fill(ShownList& list, const std::vector<std::string>& names);
    void PollQueuesEvery(std::chrono::milliseconds interval);
    void CreateNote();
    void Say(const std::wstring& text);
    void OnRadioClicked(int id);
    void OnOkClicked();
    void ShowMode(const PortSettingsBehaviour::ModeView& view);
    PortSettingsBehaviour::ListChoice ChoiceIn(const ShownList& list) const;
    void SayWhyNotListed(const ShownList& list, const DestinationList& found);
    void NameListsForScreenReaders();
    ShownList& Other(const ShownList& list);

    ShownList ports{IDC_PORT_LIST, IDC_DIRECT_PORT, PortSettingsBehaviour::List::Ports, nullptr, {}};
    ShownList printers{IDC_PRINTER_LIST, IDC_PRINTER_DRIVER, PortSettingsBehaviour::List::Printers, nullptr, {}};
    // Says that the lists are being read, and how they changed.
    HWND note = nullptr;
};

} // namespace zel::win32
