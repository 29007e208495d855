// A text of the behaviour in the user's language, from the translations
// Qt has installed.
#pragma once

#include "wording/Wording.h"

#include <QCoreApplication>
#include <QString>

namespace zel {

inline QString Translated(const Text& text)
{
    return QCoreApplication::translate(text.context, text.source);
}

// Qt's translations as the catalog a wording is composed with.
inline std::string QtCatalog(const Text& text)
{
    return Translated(text).toStdString();
}

inline QString Translated(const Wording& wording)
{
    return QString::fromStdString(Compose(wording, QtCatalog));
}

} // namespace zel
