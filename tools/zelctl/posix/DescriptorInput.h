// zelctl's standard input as a stream buffer that tells a read error from
// the end of the input: the C library's stream reports both as the end, so
// "decode < folder" would say there were no bytes instead of why.
#pragma once

#include <array>
#include <streambuf>

namespace zel {

class DescriptorInput : public std::streambuf {
public:
    // Reads fd, which stays open for its owner to close.
    explicit DescriptorInput(int fd);

protected:
    // Throws std::system_error with the read's errno when the descriptor
    // cannot be read; a stream with badbit in its exceptions passes it on.
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 65536> buffer_;
};

} // namespace zel
