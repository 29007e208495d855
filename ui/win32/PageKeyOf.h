// The page keys of a virtual-key code.
#pragma once

#include "behaviour/PageKey.h"

#include <windows.h>

namespace zel::win32 {

PageKey PageKeyOf(WPARAM virtualKey);

} // namespace zel::win32
