#include "ui/win32/AccessibleName.h"

#include "ui/win32/NamedAccessible.h"

#include <commctrl.h>

namespace zel::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 0x5A454C; // any number of this program's own
// Where a named control keeps its name, for a later call to replace it.
constexpr wchar_t kNameProperty[] = L"ZelIpSetting.AccessibleName";

LRESULT CALLBACK NamingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                            DWORD_PTR data)
{
    auto* name = reinterpret_cast<std::wstring*>(data);
    switch (message) {
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            IAccessible* system = nullptr;
            if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&system))))
                break;
            auto* named = new NamedAccessible(system, *name);
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
            named->Release();
            return result;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, NamingProc, kSubclassId);
        RemovePropW(control, kNameProperty);
        delete name;
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void SetAccessibleName(HWND control, const std::wstring& name)
{
    if (auto* named = static_cast<std::wstring*>(GetPropW(control, kNameProperty))) {
        *named = name;
        return;
    }
    auto* named = new std::wstring(name);
    SetPropW(control, kNameProperty, named);
    SetWindowSubclass(control, NamingProc, kSubclassId, reinterpret_cast<DWORD_PTR>(named));
}

} // namespace zel::win32
