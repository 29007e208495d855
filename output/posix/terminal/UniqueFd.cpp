/*
 * Hands a descriptor from one holder to the next by leaving -1 behind, so that a single holder
 * closes it.
 */
#include "output/posix/terminal/UniqueFd.h"

#include <unistd.h>
#include <utility>

namespace zel {

UniqueFd::UniqueFd(int fd) : fd_(fd) {}

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    Close();
}

int UniqueFd::Get() const
{
    return fd_;
}

void UniqueFd::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace zel
