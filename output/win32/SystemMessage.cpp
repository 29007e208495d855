/*
 * Asks Windows for the text of an error, trims its end and puts the number in front, which stands
 * alone when there is no text.
 */
#include "output/win32/SystemMessage.h"

#include "unicode/WideText.h"

#include <windows.h>

namespace zel {

// The sentence goes inside one of ours: without its line end and full stop.
std::string SystemMessage(unsigned long error)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call writes a pointer into text, hence the cast, and
    // LocalFree has to release it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring sentence(text != nullptr ? text : L"", length);
    LocalFree(text);
    // On an English system error 5, "Access is denied." with a line end, becomes "error 5: Access
    // is denied".
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r' || sentence.back() == L' ' ||
                                 sentence.back() == L'.'))
        sentence.pop_back();
    const std::string number = "error " + std::to_string(error);
    return sentence.empty() ? number : number + ": " + Narrow(sentence);
}

} // namespace zel
