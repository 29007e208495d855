// A dialog template of res/ as the dialog manager reads one from a
// resource (DLGTEMPLATEEX), its texts translated, so that Tab, arrows,
// mnemonics and the default button behave as Windows users know them.
#pragma once

#include "ui/win32/DialogRole.h"

#include "res/DialogTemplate.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace zel::win32 {

class InMemoryTemplate {
public:
    InMemoryTemplate(const DialogTemplate& dialog, DialogRole role);

    const DLGTEMPLATE* Get() const;

private:
    void AddHeader(const DialogTemplate& dialog, DialogRole role);
    void AddControl(const ControlTemplate& control, bool startsGroup);
    void AddWord(WORD value);
    void AddDword(DWORD value);
    void AddText(std::wstring_view text);
    void AlignToDword();

    std::vector<WORD> words;
};

} // namespace zel::win32
