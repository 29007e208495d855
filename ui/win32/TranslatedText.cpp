#include "ui/win32/TranslatedText.h"

#include "ui/win32/Catalog.h"

namespace zel::win32 {

std::wstring Translated(const Text& text)
{
    return Catalog::ForUserLanguage().Translate(text.context, text.source);
}

} // namespace zel::win32
