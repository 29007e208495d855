// Hex text read piece by piece, however long the input and wherever the
// pieces are cut: words separated by white space, each an even number of
// hex digits with an optional 0x, so that "01 03 00", "010300" and
// "0x01 0x03 0x00" read alike. Nothing is held but the word under way's
// first characters, to name it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class HexReader {
public:
    // Appends the bytes whose two digits are in text to bytes. False at the
    // first word that is no hex bytes; Error() names it.
    bool Read(std::string_view text, std::vector<std::uint8_t>& bytes);

    // The input has ended, and with it the last word: false when that word
    // is no hex bytes.
    bool Finish();

    const std::string& Error() const { return error_; }

private:
    void Take(char c, std::vector<std::uint8_t>& bytes);
    bool EndWord();

    std::string shown_;        // the word's first characters, for the error
    std::size_t length_ = 0;   // characters of the word so far
    int highDigit_ = -1;       // the first digit of a pair, while the second is awaited
    std::size_t pairs_ = 0;    // whole pairs in the word
    bool bad_ = false;         // a character of the word is no hex digit
    std::string error_;
};

} // namespace zel
