// Widens the controls of a dialog whose text its font draws wider than the
// template's dialog units allow (a script's glyphs wider than the average
// character the units come from), into the free space to their right.
#pragma once

#include <windows.h>

namespace zel::win32 {

void GrowToTexts(HWND dialog);

} // namespace zel::win32
