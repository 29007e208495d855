#include "ui/win32/TranslatedText.h"

#include "ui/win32/Catalog.h"

#include "unicode/WideText.h"

namespace zel::win32 {

namespace {

// The user's catalog as the behaviour composes wordings with it.
std::string UserCatalog(const Text& text)
{
    return Narrow(Translated(text));
}

} // namespace

std::wstring Translated(const Text& text)
{
    return Catalog::ForUserLanguage().Translate(text.context, text.source);
}

std::wstring Translated(const Wording& wording)
{
    return Widen(Compose(wording, UserCatalog));
}

} // namespace zel::win32
