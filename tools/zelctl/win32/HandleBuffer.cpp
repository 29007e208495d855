#include "tools/zelctl/win32/HandleBuffer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace zel {

namespace {

// Enough for every line zelctl writes, so that a console gets it in one go.
constexpr std::size_t kChunk = 16384;
// Older consoles refuse a single write of much more than 64 KiB.
constexpr std::size_t kConsolePiece = 8192;

// The length of text without a UTF-8 sequence that its end cuts short.
std::size_t CompleteLength(const std::string& text)
{
    std::size_t start = text.size();
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(text[start - 1]);
        if ((byte & 0xC0) != 0x80) {
            const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return text.size() - (start - 1) < length ? start - 1 : text.size();
        }
        --start;
    }
    return text.size();
}

} // namespace

HandleBuffer::HandleBuffer(DWORD which) : handle(GetStdHandle(which))
{
    DWORD mode = 0;
    console = GetConsoleMode(handle, &mode) != 0;
}

HandleBuffer::~HandleBuffer()
{
    WritePending(true);
}

HandleBuffer::int_type HandleBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize HandleBuffer::xsputn(const char* text, std::streamsize count)
{
    // Lines end as Windows programs end them, in a console and a file alike.
    bool line = false;
    for (const char c : std::string_view(text, static_cast<std::size_t>(count))) {
        if (c == '\n') {
            pending += '\r';
            line = true;
        }
        pending += c;
    }
    // A whole line goes out at once, as from a console's C runtime: a
    // message is seen when it is said, in the order it was said.
    if ((line || pending.size() >= kChunk) && !WritePending(false))
        return 0;
    return count;
}

int HandleBuffer::sync()
{
    return WritePending(true) ? 0 : -1;
}

bool HandleBuffer::WritePending(bool whole)
{
    const std::size_t length = whole ? pending.size() : CompleteLength(pending);
    if (length == 0)
        return true;
    const bool written = console ? WriteToConsole(length) : WriteToFile(length);
    // Nothing is kept for a handle that refused it: the next write would
    // fail the same way, and the stream already says it failed.
    pending.erase(0, written ? length : pending.size());
    return written;
}

bool HandleBuffer::WriteToConsole(std::size_t length)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, pending.data(), static_cast<int>(length), nullptr, 0);
    std::vector<wchar_t> text(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, 0, pending.data(), static_cast<int>(length), text.data(), units);
    for (std::size_t done = 0; done < text.size();) {
        std::size_t piece = std::min(text.size() - done, kConsolePiece);
        // A surrogate pair stays together.
        if (piece > 1 && done + piece < text.size() && IS_HIGH_SURROGATE(text[done + piece - 1]))
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(handle, text.data() + done, static_cast<DWORD>(piece), &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

bool HandleBuffer::WriteToFile(std::size_t length)
{
    for (std::size_t done = 0; done < length;) {
        DWORD written = 0;
        if (!WriteFile(handle, pending.data() + done, static_cast<DWORD>(length - done), &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace zel
