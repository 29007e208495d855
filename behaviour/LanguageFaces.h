// The font faces a window is drawn in are its language's choice, made in
// its translation file and in no code: an entry whose translation lists
// them, as Qt's own catalogs say by their translation of
// "QT_LAYOUT_DIRECTION" that a language runs right to left. An entry left
// as its source, or not translated at all, means the window's default.
#pragma once

#include "wording/Wording.h"

#include <string>
#include <vector>

namespace zel {

// The faces the translation of entry names, best first, separated by
// commas; none where it is the source itself.
std::vector<std::string> LanguageFaces(const Text& entry, const Translate& translate);

} // namespace zel
