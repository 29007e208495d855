/*
 * Looks at a port or file from outside the writer, through a second descriptor or by reading its
 * content back.
 */
#include "tests/output/PortChecks.h"

#include "tests/fixtures/AnotherProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zel::test {

void ExpectPortFree(const std::string& path)
{
    const UniqueFd other = OpenAsAnotherProgram(path);
    ASSERT_GE(other.Get(), 0) << std::strerror(errno);
    // LOCK_NB makes a lock still held fail at once instead of hanging the test.
    EXPECT_EQ(flock(other.Get(), LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    // A path that is no terminal skips this, because TIOCGEXCL would fail on it.
    if (isatty(other.Get())) {
        int exclusive = -1;
        ASSERT_EQ(ioctl(other.Get(), TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
    }
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace zel::test
