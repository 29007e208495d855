// UTF-8, the text of the program's own code, to and from UTF-16, the text
// of the Win32 calls and of the windows' fields: the one converter of both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

// Nothing for text that is not valid UTF-8 (an overlong form, a surrogate,
// a code point beyond U+10FFFF, a cut sequence): a name converted wrongly
// would name another port or printer.
std::optional<std::u16string> ToUtf16(std::string_view utf8);

// Nothing for text with a lone surrogate.
std::optional<std::string> ToUtf8(std::u16string_view utf16);

// For text that is shown, not used: a lone surrogate becomes U+FFFD.
std::string ToUtf8Shown(std::u16string_view utf16);

} // namespace zel
