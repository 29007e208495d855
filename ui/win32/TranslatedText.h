// A text of the behaviour or of a template in the user's language.
#pragma once

#include "behaviour/Message.h"
#include "wording/Text.h"

#include <string>

namespace zel::win32 {

std::wstring Translated(const Text& text);
std::wstring Translated(const Wording& wording);

} // namespace zel::win32
