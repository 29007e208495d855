#include "ui/SpokenName.h"

#include <QRegularExpression>

namespace zel {

QString SpokenName(const QString& shown)
{
    // "(&U)" in ASCII or full-width parentheses, with any blank before it.
    static const QRegularExpression letterInParentheses(R"(\s*[(（]&[^&][)）])");
    QString spoken = shown;
    spoken.remove(letterInParentheses);
    // "&&" shows one ampersand; a single one marks the mnemonic.
    static const QRegularExpression marker("&(.)");
    return spoken.replace(marker, "\\1");
}

} // namespace zel
