// A text for the user as data, with the values it takes: each front end
// composes it with its own catalog (Qt's translate, the Win32 window's
// tables, none for zelctl), so all say the same in every language.
#pragma once

#include "wording/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace zel {

// A front end's catalog: text in the user's language, UTF-8; the source
// itself where the catalog has no translation.
using Translate = std::function<std::string(const Text&)>;

struct Wording {
    Wording() = default;
    // The text translated, then its places %1, %2, ... filled with the
    // values, each composed the same way first.
    // Implicit: a Text is a Wording without values.
    Wording(Text text, std::vector<Wording> values = {});

    // Shown as it is: a name, a number, the system's own words.
    static Wording Verbatim(std::string text);
    // The parts one after the other, with separator between two that say
    // something: sentences, or a step and the system's words about it.
    static Wording Joined(std::vector<Wording> parts, std::string separator);

    Text text;
    std::vector<Wording> values; // the parts, when joined
    std::string verbatim;        // the separator, when joined
    bool joined = false;
};

// wording in the language of translate.
std::string Compose(const Wording& wording, const Translate& translate);

// The source texts themselves: the words of a front end without
// translations.
std::string Untranslated(const Text& text);

// text with each %N replaced by values[N-1], in one pass: a value that
// holds "%1" stays as it is. A place without a value is kept.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& values);

} // namespace zel
