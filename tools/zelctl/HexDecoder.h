// The decode command's work: hex text in, a line per frame out, each
// printed as soon as it is read, so that memory stays bounded whatever the
// input's size. Errors name bytes by their offset in the whole input.
#pragma once

#include "protocol/FrameStream.h"
#include "tools/zelctl/HexReader.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class HexDecoder {
public:
    HexDecoder(std::ostream& out, std::ostream& err);

    // Decodes the next piece of the text; false once a word was no hex bytes.
    bool Read(std::string_view text);

    // The text has ended: zelctl's exit status for the whole of it.
    int Finish();

    // Says why the text could not be read; zelctl's exit status.
    int Failed(const std::string& error);

    const HexReader& Hex() const { return hex_; }

private:
    void Print(const DecodeResult& result);

    std::ostream& out_;
    std::ostream& err_;
    HexReader hex_;
    FrameStream frames_{FrameStream::ByteNumbers::FromTheStart};
    std::vector<std::uint8_t> bytes_;
    std::size_t taken_ = 0;
    int status_;
};

} // namespace zel
