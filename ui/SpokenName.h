// What a screen reader should say for a control's text: the text without
// its mnemonic marker. A Latin mnemonic is an underline ("&Use DHCP"); a
// Japanese one is a letter in parentheses ("DHCP使用(&U)"), which Qt would
// read out as "(U)".
#pragma once

#include <QString>

namespace zel {

QString SpokenName(const QString& shown);

} // namespace zel
