#include "ui/win32/Catalog.h"

#include "output/win32/WideText.h"

namespace zel::win32 {

const Catalog& Catalog::ForUserLanguage()
{
    return ForLanguage(GetUserDefaultUILanguage());
}

const Catalog& Catalog::ForLanguage(LANGID /*language*/)
{
    static const Catalog english;
    return english;
}

std::wstring Catalog::Translate(std::string_view /*context*/, std::string_view source) const
{
    return Widen(source);
}

} // namespace zel::win32
