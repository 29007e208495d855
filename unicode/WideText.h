// The wide text of the Win32 calls, where wchar_t is UTF-16.
#pragma once

#include "unicode/Utf16.h"

#include <string>
#include <string_view>

namespace zel {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t is UTF-16 on Windows alone");

// Text that is not valid UTF-8 (or UTF-16) comes back empty, which names
// no port or printer.
inline std::wstring Widen(std::string_view utf8)
{
    const auto wide = ToUtf16(utf8);
    return wide ? std::wstring(wide->begin(), wide->end()) : std::wstring();
}

inline std::string Narrow(std::wstring_view utf16)
{
    const std::u16string text(utf16.begin(), utf16.end());
    return ToUtf8(text).value_or(std::string());
}

} // namespace zel
