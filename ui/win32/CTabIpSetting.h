// The IP settings page: a child dialog over the main window's tab control.
// Its keys come from the main window's message loop (PreTranslateMessage),
// its pastes from the octet fields themselves; it carries out what its
// behaviour decides (DecisionHost).
#pragma once

#include "behaviour/DecisionHost.h"
#include "behaviour/IpSettingBehaviour.h"

#include <string>
#include <windows.h>

namespace zel::win32 {

class CTabIpSetting : private DecisionHost {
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
    // The refusal is carried out once the sender is done.
    void PostRefusal(HWND field);
    void NameFieldsForScreenReaders();

    void ShowMessage(const Message& message) override;
    bool Ask(const Message& question) override;
    // Ids of octet fields alone. Moving on from a field selects the next
    // one's text, so that the next key replaces it.
    void Focus(int id, bool selectText) override;

    bool inserting = false; // OnReplace's own EM_REPLACESEL, already decided

    static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR page);
};

} // namespace zel::win32
