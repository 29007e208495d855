// The face the windows' templates are drawn in, chosen by the user's
// language's translation (LanguageFaces). A template's dialog units are
// measured in its face's glyphs: a Latin face would draw Japanese kana from
// a linked font wider than its units allow.
#pragma once

#include "ui/win32/Catalog.h"

#include "res/DialogTemplate.h"

#include <string>
#include <vector>

namespace zel::win32 {

// The faces the language of catalog names, best first; none for the
// templates' own.
std::vector<std::wstring> LanguageTemplateFaces(const Catalog& catalog);

// The first installed of the faces the language of catalog names, else the
// one dialog names.
std::wstring TemplateFace(const DialogTemplate& dialog, const Catalog& catalog = Catalog::ForUserLanguage());

} // namespace zel::win32
