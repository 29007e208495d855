/*
 * Ties a symbolic link to the life of an object: Create makes it and the destructor removes it.
 * Create tries to make the link first and looks at what is in the way only when the path is taken;
 * the helpers then decide between replacing a dead link and explaining the refusal. An empty path_
 * marks an object that has been moved from and owns no link.
 */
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
    // lstat looks at the link itself; stat would follow it and fail on a dangling one.
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<std::string> LinkTarget(const std::string& path)
{
    char buffer[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the length it returns.
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool PointsTo(const std::string& path, const std::string& target)
{
    return LinkTarget(path) == target;
}

// Left behind by a printer that is gone: the pseudo-terminal it names no
// longer exists. A link to anything else may be another program's own.
bool IsStale(const std::string& target)
{
    struct stat status {};
    // Only ENOENT proves the terminal gone; after any other failure the link is left alone. errno
    // is read only once stat has failed.
    return target.starts_with("/dev/pts/") && stat(target.c_str(), &status) != 0 && errno == ENOENT;
}

// Why the existing path must stay as it is.
std::string Refusal(const std::string& path)
{
    if (!IsSymbolicLink(path))
        return path + " exists and is not a symbolic link; remove it or choose another link path";
    const std::string target = LinkTarget(path).value_or("?");
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return path + " already links to " + target +
               ", which does not exist; only a link to a virtual printer's pseudo-terminal that is gone is "
               "replaced: remove the link or choose another link path";
    return path + " already links to " + target +
           ", which still exists (another virtual printer or program may use it); remove the link or choose "
           "another link path";
}

} // namespace

std::optional<PortLink> PortLink::Create(const std::string& path, const std::string& target, std::string& error)
{
    const bool made = symlink(target.c_str(), path.c_str()) == 0;
    const bool taken = !made && errno == EEXIST;
    if (taken && !(IsSymbolicLink(path) && IsStale(LinkTarget(path).value_or("")))) {
        error = Refusal(path);
        return std::nullopt;
    }
    // A taken path gets this far only when its link is stale. symlink never overwrites, so the old
    // link must go before the second attempt.
    if (!made && (!taken || unlink(path.c_str()) != 0 || symlink(target.c_str(), path.c_str()) != 0)) {
        error = "cannot make " + path + " a link to " + target + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return PortLink(path, target);
}

PortLink::PortLink(std::string path, std::string target) : path_(std::move(path)), target_(std::move(target)) {}

// Create's return moves a temporary into the optional. Emptying its path keeps the temporary's
// destructor from removing the link just made.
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
