// A host's catalog as a test row gives it: translations by context and
// source, the source itself for any other text, as Qt's translate does.
#pragma once

#include "wording/Wording.h"

#include <map>
#include <string>
#include <utility>

namespace zel::test {

using Translations = std::map<std::pair<std::string, std::string>, std::string>;

inline Translate CatalogOf(const Translations& translations)
{
    return [&translations](const Text& text) {
        const auto found = translations.find({text.context, text.source});
        return found == translations.end() ? std::string(text.source) : found->second;
    };
}

// The texts as the program's source holds them.
inline std::string English(const Wording& wording)
{
    static const Translations none;
    return Compose(wording, CatalogOf(none));
}

} // namespace zel::test
