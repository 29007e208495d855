// What a screen reader should say for a control's text (UTF-8): the text
// without its mnemonic marker. A Latin mnemonic is an underline ("&Use
// DHCP"); a Japanese one is a letter in parentheses ("DHCP使用(&U)"),
// which would otherwise be read out as "(U)".
#pragma once

#include <string>
#include <string_view>

namespace zel {

std::string SpokenName(std::string_view shown);

// A caption's spoken name: also without the " :" that ties it to its
// control on screen.
std::string SpokenCaption(std::string_view shown);

} // namespace zel
