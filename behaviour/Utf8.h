// The UTF-16 of the window's fields as the UTF-8 of its wordings.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

} // namespace zel
