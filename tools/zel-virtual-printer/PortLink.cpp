#include "tools/zel-virtual-printer/PortLink.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zel {

namespace {

bool IsSymbolicLink(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool PointsTo(const std::string& path, const std::string& target)
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    return length >= 0 && std::string(buffer, static_cast<std::size_t>(length)) == target;
}

} // namespace

std::optional<PortLink> PortLink::Create(const std::string& path, const std::string& target, std::string& error)
{
    if (symlink(target.c_str(), path.c_str()) != 0) {
        const bool exists = errno == EEXIST;
        if (exists && !IsSymbolicLink(path)) {
            error = path + " exists and is not a symbolic link; remove it or choose another link path";
            return std::nullopt;
        }
        if (!exists || unlink(path.c_str()) != 0 || symlink(target.c_str(), path.c_str()) != 0) {
            error = "cannot make " + path + " a link to " + target + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    return PortLink(path, target);
}

PortLink::PortLink(std::string path, std::string target) : path_(std::move(path)), target_(std::move(target)) {}

PortLink::PortLink(PortLink&& other) noexcept
    : path_(std::exchange(other.path_, {})), target_(std::exchange(other.target_, {}))
{
}

PortLink::~PortLink()
{
    if (!path_.empty() && PointsTo(path_, target_))
        unlink(path_.c_str());
}

} // namespace zel
