/*
 * Builds Wordings and composes them: Compose takes a composer first, then a translatable text,
 * then the verbatim words, and calls itself for the values of a text.
 */
#include "behaviour/Wording.h"

#include "output/FailureText.h"

#include <utility>

namespace zel {

Wording::Wording(Text text, std::vector<Wording> values)
    : text(text)
    , values(std::move(values))
{
}

Wording Wording::Verbatim(std::string text)
{
    Wording wording;
    wording.verbatim = std::move(text);
    return wording;
}

Wording Wording::ComposedBy(Composer composer)
{
    Wording wording;
    wording.composer = std::move(composer);
    return wording;
}

std::string Compose(const Wording& wording, const Translate& translate)
{
    if (wording.composer)
        return wording.composer(translate);
    // Without a source text translate is not asked, so names and numbers come out unchanged.
    if (*wording.text.source == '\0')
        return wording.verbatim;
    std::vector<std::string> values;
    for (const Wording& value : wording.values)
        values.push_back(Compose(value, translate));
    const std::string translated = translate(wording.text);
    return FillTemplate({translated.c_str(), std::move(values)});
}

} // namespace zel
