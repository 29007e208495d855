#include "tests/output/PortChecks.h"

#include "tests/fixtures/ForeignDescriptor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

void ExpectPortFree(const std::string& path)
{
    const ForeignDescriptor other(path);
    ASSERT_GE(other.Fd(), 0) << std::strerror(errno);
    EXPECT_EQ(flock(other.Fd(), LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    if (isatty(other.Fd())) {
        int exclusive = -1;
        ASSERT_EQ(ioctl(other.Fd(), TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
    }
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
