#include "ui/win32/InMemoryTemplate.h"

#include "ui/win32/TemplateFace.h"
#include "ui/win32/TranslatedText.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

// The context the templates' texts are translated in.
constexpr char kContext[] = "DialogTemplate";
// Wine's and Windows's default for a template that names no character set.
constexpr BYTE kDefaultCharset = DEFAULT_CHARSET;

struct WindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

WindowClass ClassOf(const ControlTemplate& control)
{
    using enum ControlKind;
    switch (control.kind) {
    case PushButton:
        // BS_NOTIFY: the window learns which push button last had the focus.
        return {L"BUTTON", DWORD((control.flags & kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY, 0};
    case GroupBox:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case Label:
        // A name too long for the field ends in an ellipsis in the middle
        // (a shared printer's own name after the last backslash kept); a
        // screen reader reads its whole text.
        if (control.flags & kStaticEdge)
            return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_PATHELLIPSIS, WS_EX_STATICEDGE};
        return {L"STATIC", SS_LEFT, 0};
    case Icon:
        return {L"STATIC", SS_ICON, 0};
    case RadioButton:
        return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case CheckBox:
        return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case DropDownList:
        return {L"COMBOBOX", DWORD(CBS_DROPDOWNLIST | WS_VSCROLL | ((control.flags & kSorted) ? CBS_SORT : 0)), 0};
    case Edit:
        return {L"EDIT", DWORD(ES_AUTOHSCROLL | ((control.flags & kDigitsOnly) ? ES_NUMBER : 0)), WS_EX_CLIENTEDGE};
    case TabControl:
        // The pages lie over it, above it in the Z order.
        return {WC_TABCONTROLW, WS_CLIPSIBLINGS, 0};
    }
    return {L"STATIC", SS_LEFT, 0};
}

// The icon and the destination texts are filled in at run time.
std::wstring TextOf(const ControlTemplate& control)
{
    if (control.kind == ControlKind::Icon || *control.text == '\0')
        return {};
    return Translated({kContext, control.text});
}

} // namespace

InMemoryTemplate::InMemoryTemplate(const DialogTemplate& dialog, DialogRole role)
{
    AddHeader(dialog, role);
    bool afterRadio = false;
    for (const ControlTemplate& control : dialog.controls) {
        // Arrow keys move among radio buttons that stand together.
        const bool radio = control.kind == ControlKind::RadioButton;
        AddControl(control, !(radio && afterRadio));
        afterRadio = radio;
    }
}

const DLGTEMPLATE* InMemoryTemplate::Get() const
{
    return reinterpret_cast<const DLGTEMPLATE*>(words.data());
}

void InMemoryTemplate::AddHeader(const DialogTemplate& dialog, DialogRole role)
{
    DWORD style = DS_SETFONT;
    DWORD exStyle = 0;
    if (role == DialogRole::Page) {
        // A child whose controls the main window's dialog manager reaches.
        style |= WS_CHILD | DS_CONTROL;
        exStyle |= WS_EX_CONTROLPARENT;
    } else {
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    }
    if (role == DialogRole::Main)
        exStyle |= WS_EX_APPWINDOW;
    AddWord(1);      // version
    AddWord(0xFFFF); // extended template
    AddDword(0);     // help id
    AddDword(exStyle);
    AddDword(style);
    AddWord(static_cast<WORD>(dialog.controls.size()));
    for (int value : {0, 0, dialog.width, dialog.height})
        AddWord(static_cast<WORD>(value));
    AddWord(0); // no menu
    AddWord(0); // the dialog class
    AddText(dialog.caption ? Translated({kContext, dialog.caption}) : std::wstring());
    AddWord(static_cast<WORD>(dialog.pointSize));
    AddWord(FW_DONTCARE);
    AddWord(MAKEWORD(FALSE, kDefaultCharset));
    AddText(TemplateFace(dialog));
}

void InMemoryTemplate::AddControl(const ControlTemplate& control, bool startsGroup)
{
    const WindowClass windowClass = ClassOf(control);
    DWORD style = WS_CHILD | WS_VISIBLE | windowClass.style;
    if (control.flags & kTabStop)
        style |= WS_TABSTOP;
    if (startsGroup)
        style |= WS_GROUP;
    AlignToDword();
    AddDword(0); // help id
    AddDword(windowClass.exStyle);
    AddDword(style);
    for (int value : {control.x, control.y, control.width, control.height})
        AddWord(static_cast<WORD>(value));
    AddDword(static_cast<DWORD>(control.id));
    AddText(windowClass.name);
    AddText(TextOf(control));
    AddWord(0); // no creation data
}

void InMemoryTemplate::AddWord(WORD value)
{
    words.push_back(value);
}

void InMemoryTemplate::AddDword(DWORD value)
{
    AddWord(LOWORD(value));
    AddWord(HIWORD(value));
}

void InMemoryTemplate::AddText(std::wstring_view text)
{
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(0);
}

void InMemoryTemplate::AlignToDword()
{
    if (words.size() % 2 != 0)
        words.push_back(0);
}

} // namespace zel::win32
