/*
 * Refills a 64 KiB buffer directly from read(), one block per underflow, with end of input and
 * read errors reported differently.
 */
#include "tools/zelctl/posix/DescriptorInput.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace zel {

DescriptorInput::DescriptorInput(int fd) : fd_(fd) {}

DescriptorInput::int_type DescriptorInput::underflow()
{
    for (;;) {
        const ssize_t count = read(fd_, buffer_.data(), buffer_.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw std::system_error(errno, std::generic_category());
        if (count == 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        // Through to_int_type a byte of 0xFF stays distinct from eof.
        return traits_type::to_int_type(buffer_[0]);
    }
}

} // namespace zel
