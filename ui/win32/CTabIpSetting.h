// The IP settings page: a child dialog over the main window's tab control.
// Its keys come from the main window's message loop (PreTranslateMessage),
// its pastes from the octet fields themselves.
#pragma once

#include "behaviour/IpSettingBehaviour.h"

#include <string>
#include <windows.h>

namespace zel::win32 {

class CTabIpSetting {
public:
    void Create(HWND mainWindow);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A key or character on its way to a control of the page; true: it
    // has been dealt with and goes no further.
    bool PreTranslateMessage(const MSG& message);

    HWND hwnd = nullptr;
    IpSettingBehaviour behaviour;

private:
    void OnInitDialog();
    void OnUseDhcpClicked();
    // given replaces the selection of field, as a paste does.
    void OnReplace(HWND field, const std::wstring& given, WPARAM canUndo);
    void PostRefusal(HWND field);
    // The range message; field keeps its text and gets the focus.
    void Refuse(HWND field);
    void NameFieldsForScreenReaders();
    void MoveOnTo(int id);

    bool inserting = false; // OnReplace's own EM_REPLACESEL, already decided

    static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR page);
};

} // namespace zel::win32
