// What the behaviour reads, answered from the controls of one or more
// dialogs (the main window and its pages), found by id.
#pragma once

#include "behaviour/ControlState.h"

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace zel::win32 {

class HwndControls : public ControlState {
public:
    HwndControls(std::initializer_list<HWND> dialogs);

    std::u16string Text(int id) const override;
    bool Checked(int id) const override;
    bool HasSelection(int id) const override;

    // The control with this id in the first dialog that has one; nullptr
    // for none.
    HWND Control(int id) const;

private:
    std::vector<HWND> dialogs;
};

} // namespace zel::win32
