/*
 * Sorts virtual-key codes into the kinds of key a page tells apart, with Other for any code not
 * listed.
 */
#include "ui/win32/PageKeyOf.h"

namespace zel::win32 {

PageKey PageKeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
        return PageKey::Tab;
    case VK_RETURN: // the keypad's Enter too
        return PageKey::Enter;
    // The main keyboard's full stop and the keypad's decimal key count alike.
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
        return PageKey::FullStop;
    case VK_ESCAPE:
        return PageKey::Escape;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
        return PageKey::Arrow;
    default:
        return PageKey::Other;
    }
}

} // namespace zel::win32
