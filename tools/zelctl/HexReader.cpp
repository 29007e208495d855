/*
 * Reads hex text one character at a time. Take adds a character to the current word and puts out a
 * byte at each second digit; EndWord judges the word at white space or at the end of input. All
 * state is in members, so a word may be cut anywhere between two calls.
 */
#include "tools/zelctl/HexReader.h"

namespace zel {

namespace {

// Enough of a bad word to recognise it in the input.
constexpr std::size_t kShownLength = 24;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

bool HexReader::Read(std::string_view text, std::vector<std::uint8_t>& bytes)
{
    for (const char c : text) {
        if (!IsSpace(c))
            Take(c, bytes);
        else if (length_ > 0 && !EndWord())
            return false;
    }
    return true;
}

bool HexReader::Finish()
{
    return length_ == 0 || EndWord();
}

void HexReader::Take(char c, std::vector<std::uint8_t>& bytes)
{
    if (shown_.size() < kShownLength)
        shown_ += c;
    ++length_;
    // The x of a leading 0x: the 0 taken for a digit was none.
    if (length_ == 2 && (c == 'x' || c == 'X') && shown_.front() == '0') {
        // In "0x1B" the 0 was held as a first digit; dropping it lets 1 and B form the pair.
        highDigit_ = -1;
        return;
    }
    const int digit = HexDigit(c);
    if (digit < 0) {
        bad_ = true;
    } else if (highDigit_ < 0) {
        highDigit_ = digit;
    } else {
        bytes.push_back(static_cast<std::uint8_t>(highDigit_ * 16 + digit));
        highDigit_ = -1;
        ++pairs_;
    }
}

bool HexReader::EndWord()
{
    // Refuses an odd digit left over and a bare "0x", which has no pair.
    const bool good = !bad_ && highDigit_ < 0 && pairs_ > 0;
    if (!good)
        error_ = "\"" + shown_ + (length_ > shown_.size() ? "..." : "") + "\" is not hex bytes (such as 1B or 011B1B)";
    shown_.clear();
    length_ = 0;
    highDigit_ = -1;
    pairs_ = 0;
    bad_ = false;
    return good;
}

} // namespace zel
