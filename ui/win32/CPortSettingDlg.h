// Where the user chooses the output destination: a port of this machine or
// a printer. On IDOK, name and directToPort hold the choice.
#pragma once

#include "behaviour/PortSettingsBehaviour.h"

#include <windows.h>

#include <string>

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
    void OnInitDialog();
    void OnRadioClicked(int id);
    void OnOkClicked();
    void ShowMode(const PortSettingsBehaviour::ModeView& view);
    PortSettingsBehaviour::ListChoice ChoiceIn(int listId) const;
    void SayWhyNotListed(int listId, const DestinationList& found);
    void NameListsForScreenReaders();
};

} // namespace zel::win32
