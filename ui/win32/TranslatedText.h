// A text of the behaviour or of a template in the user's language.
#pragma once

#include "behaviour/Text.h"

#include <string>

namespace zel::win32 {

std::wstring Translated(const Text& text);

} // namespace zel::win32
