// Text from outside (a print server's queue names and error words, port
// names, the user's own words) made safe to print on a terminal: control
// characters would move the cursor, retitle the terminal or split one entry
// of a listing over two lines.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// text with every control character (C0, DEL, C1) and every byte that is
// no part of valid UTF-8 written as an escape: \n, \t, \x1B, \u009B.
// Printable characters, any script's, stay as they are.
std::string EscapeControls(std::string_view text);

} // namespace zel
