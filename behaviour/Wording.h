// A text for the user as data, with the values it takes: each host
// composes it with its own catalog (Qt's translate, the Win32 window's
// tables), so both say the same in every language.
#pragma once

#include "behaviour/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace zel {

// A host's catalog: text in the user's language, UTF-8; the source itself
// where the catalog has no translation.
using Translate = std::function<std::string(const Text&)>;

struct Wording {
    using Composer = std::function<std::string(const Translate&)>;

    Wording() = default;
    // The text translated, then its places %1, %2, ... filled with the
    // values, each composed the same way first.
    // Implicit: a Text is a Wording without values.
    Wording(Text text, std::vector<Wording> values = {});

    // Shown as it is: a name, a number, the system's own words.
    static Wording Verbatim(std::string text);
    // Sentences that a part shared with zelctl words and fills itself.
    static Wording ComposedBy(Composer composer);

    Text text;
    std::vector<Wording> values;
    std::string verbatim;
    Composer composer;
};

// wording in the language of translate.
std::string Compose(const Wording& wording, const Translate& translate);

} // namespace zel
