// A text of the behaviour in the user's language, from the translations
// Qt has installed.
#pragma once

#include "behaviour/Text.h"

#include <QCoreApplication>
#include <QString>

namespace zel {

inline QString Translated(const Text& text)
{
    return QCoreApplication::translate(text.context, text.source);
}

} // namespace zel
