/*
 * Names the group that grants read and write on a file, from its stat and the group database.
 */
#include "output/posix/PortAccess.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace zel {

namespace {

std::string GroupName(gid_t gid)
{
    const long suggested = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    group entry{};
    group* found = nullptr;
    // An unknown gid returns 0 with found left null, so both are tested.
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->gr_name;
}

} // namespace

std::string JoinableAccessGroup(const std::string& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return {};
    constexpr mode_t readWrite = S_IRGRP | S_IWGRP;
    // Both bits are needed: 0660 passes, 0640 gives no group.
    if (status.st_gid == 0 || (status.st_mode & readWrite) != readWrite)
        return {};
    return GroupName(status.st_gid);
}

} // namespace zel
