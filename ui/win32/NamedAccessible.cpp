/*
 * Wraps the accessible object of a control and forwards calls to it, stepping in for the name and
 * description of the control itself and for the spelling of shortcuts. Its lifetime follows COM
 * reference counting: it starts with one reference, the last Release deletes it, and the
 * destructor then lets go of the wrapped object.
 */
#include "ui/win32/NamedAccessible.h"

#include <string_view>

namespace zel::win32 {

namespace {

// MSAA passes the element asked about as a VARIANT: the control itself is a VT_I4 of CHILDID_SELF,
// which is 0. An entry with id 3, or a VARIANT of another type, is left to the system's object.
bool IsSelf(VARIANT child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Allocates a new string for each call, because the caller owns a returned BSTR and frees it.
HRESULT Answer(const std::wstring& text, BSTR* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *answer ? S_OK : E_OUTOFMEMORY;
}

} // namespace

// Adds no reference of its own, so the caller must not release the one it passed. inner must not
// be null, as the methods use it unchecked.
NamedAccessible::NamedAccessible(IAccessible* inner, AccessibleTexts texts)
    : inner(inner)
    , texts(std::move(texts))
{
}

NamedAccessible::~NamedAccessible()
{
    inner->Release();
}

// The system object's other interfaces (its children's enumeration) are
// answered by the system object itself.
HRESULT NamedAccessible::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // Answering them here keeps a client that asks for them on this object, where the given texts
    // are.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // The pointer handed out carries a reference that the caller releases.
        AddRef();
        return S_OK;
    }
    return inner->QueryInterface(riid, object);
}

ULONG NamedAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG NamedAccessible::Release()
{
    // The count is kept in a local, since the member may not be read once the object is deleted.
    const LONG left = InterlockedDecrement(&references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT NamedAccessible::GetTypeInfoCount(UINT* count)
{
    return inner->GetTypeInfoCount(count);
}

HRESULT NamedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    return inner->GetTypeInfo(index, locale, info);
}

HRESULT NamedAccessible::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    return inner->GetIDsOfNames(riid, names, count, locale, ids);
}

HRESULT NamedAccessible::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, UINT* argument)
{
    return inner->Invoke(id, riid, locale, flags, params, result, exception, argument);
}

HRESULT NamedAccessible::get_accParent(IDispatch** parent)
{
    return inner->get_accParent(parent);
}

HRESULT NamedAccessible::get_accChildCount(LONG* count)
{
    return inner->get_accChildCount(count);
}

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** dispatch)
{
    // Hands out the child as the system gives it, not wrapped, so the given texts never reach it.
    return inner->get_accChild(child, dispatch);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* answer)
{
    // The given name replaces the system's just for the control itself, and just when there is
    // one; entries inside the control keep their own names.
    if (!IsSelf(child) || texts.name.empty())
        return inner->get_accName(child, answer);
    return Answer(texts.name, answer);
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return inner->get_accValue(child, value);
}

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (!IsSelf(child) || texts.description.empty())
        return inner->get_accDescription(child, description);
    return Answer(texts.description, description);
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return inner->get_accRole(child, role);
}

HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return inner->get_accState(child, state);
}

HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return inner->get_accHelp(child, help);
}

HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    return inner->get_accHelpTopic(file, child, topic);
}

// The system spells the key as the text holds it: "Alt+d".
HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    const HRESULT result = inner->get_accKeyboardShortcut(child, shortcut);
    // The null check is needed besides SUCCEEDED, which also accepts S_FALSE, the answer for a
    // control without a shortcut.
    if (SUCCEEDED(result) && shortcut && *shortcut) {
        const std::wstring_view spelled(*shortcut);
        // In "Alt+d" the last plus is at index 3, so upper-casing starts at 4 and gives "Alt+D"; a
        // text with no plus is upper-cased whole. The change is made in place and keeps the
        // length, so the BSTR stays valid and the caller's to free.
        const std::size_t plus = spelled.rfind(L'+');
        CharUpperW(*shortcut + (plus == std::wstring_view::npos ? 0 : plus + 1));
    }
    return result;
}

HRESULT NamedAccessible::get_accFocus(VARIANT* child)
{
    return inner->get_accFocus(child);
}

HRESULT NamedAccessible::get_accSelection(VARIANT* children)
{
    return inner->get_accSelection(children);
}

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return inner->get_accDefaultAction(child, action);
}

HRESULT NamedAccessible::accSelect(LONG flags, VARIANT child)
{
    return inner->accSelect(flags, child);
}

HRESULT NamedAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    return inner->accLocation(left, top, width, height, child);
}

HRESULT NamedAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    return inner->accNavigate(direction, start, end);
}

HRESULT NamedAccessible::accHitTest(LONG left, LONG top, VARIANT* child)
{
    return inner->accHitTest(left, top, child);
}

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child)
{
    return inner->accDoDefaultAction(child);
}

HRESULT NamedAccessible::put_accName(VARIANT child, BSTR newName)
{
    // Reaches the system's object alone: a given name that is not empty is still what get_accName
    // answers.
    return inner->put_accName(child, newName);
}

HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value)
{
    return inner->put_accValue(child, value);
}

} // namespace zel::win32
