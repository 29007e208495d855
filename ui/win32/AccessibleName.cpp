/*
 * Subclasses a control so that it answers WM_GETOBJECT with the system's accessible object wrapped
 * in texts of its own. The first setter call allocates the texts and installs the subclass; later
 * calls find them through a window property and change them in place, where NamingProc reads them.
 * They are freed with the window. The setters belong on the control's own thread, as
 * SetWindowSubclass does not work across threads.
 */
#include "ui/win32/AccessibleName.h"

#include "ui/win32/NamedAccessible.h"

#include "behaviour/SpokenName.h"
#include "unicode/WideText.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 0x5A454C; // any number of this program's own
// Where a named control keeps its texts, for a later call to replace them.
constexpr wchar_t kNameProperty[] = L"ZelIpSetting.AccessibleName";

LRESULT CALLBACK NamingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                            DWORD_PTR data)
{
    auto* texts = reinterpret_cast<AccessibleTexts*>(data);
    switch (message) {
    case WM_GETOBJECT:
        // Object ids are 32-bit and OBJID_CLIENT is negative, so the cast compares only the low
        // half of a 64-bit lParam.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            IAccessible* system = nullptr;
            if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&system))))
                break;
            auto* named = new NamedAccessible(system, *texts);
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
            // LresultFromObject holds what reference it needs, so the local one is given up.
            named->Release();
            return result;
        }
        break;
    // The subclass and the property go before the texts they point to; the message still travels
    // on below.
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, NamingProc, kSubclassId);
        RemovePropW(control, kNameProperty);
        delete texts;
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

BOOL CALLBACK NameButton(HWND control, LPARAM /*unused*/)
{
    // Room for "BUTTON" and its terminator; a longer class name is cut to seven characters and
    // cannot match.
    wchar_t windowClass[8] = {};
    GetClassNameW(control, windowClass, 8);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    // The buffer had one extra place for the terminator; this trims it to the characters copied.
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    if (lstrcmpiW(windowClass, L"BUTTON") == 0 && text.find(L'&') != std::wstring::npos)
        SetAccessibleName(control, Widen(SpokenName(Narrow(text))));
    // TRUE keeps the enumeration going, whether or not this control was named.
    return TRUE;
}

// The texts of control, kept from now on with it.
AccessibleTexts& TextsOf(HWND control)
{
    if (auto* texts = static_cast<AccessibleTexts*>(GetPropW(control, kNameProperty)))
        return *texts;
    auto* texts = new AccessibleTexts;
    SetPropW(control, kNameProperty, texts);
    SetWindowSubclass(control, NamingProc, kSubclassId, reinterpret_cast<DWORD_PTR>(texts));
    return *texts;
}

} // namespace

// A screen reader that holds the control's object asks again on these.
void SetAccessibleName(HWND control, const std::wstring& name)
{
    TextsOf(control).name = name;
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleDescription(HWND control, const std::wstring& description)
{
    TextsOf(control).description = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void NameButtonsWithoutMnemonics(HWND dialog)
{
    EnumChildWindows(dialog, NameButton, 0);
}

} // namespace zel::win32
