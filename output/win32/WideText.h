// UTF-8, the text of output/ and zelctl, to and from UTF-16, the text of
// the wide Win32 calls.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Text that is not valid UTF-8 (or UTF-16) comes back empty.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace zel
