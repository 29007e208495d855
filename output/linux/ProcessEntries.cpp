/*
 * Searches the numbered folders of a proc tree for one whose comm file holds the wanted command,
 * and stops at the first match.
 */
#include "output/linux/ProcessEntries.h"

#include <algorithm>
#include <fstream>

namespace zel {

namespace {

bool IsProcessEntry(const std::filesystem::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CommandName(const std::filesystem::path& process)
{
    // If comm cannot be opened, the name stays empty.
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

} // namespace

bool IsProcessListed(const std::string& command, const std::filesystem::path& procRoot)
{
    // Processes come and go while we look: an entry that vanished is skipped.
    std::error_code error;
    // Errors land in error instead of being thrown: a root that cannot be read ends the search
    // with false.
    for (std::filesystem::directory_iterator it(procRoot, error), end; !error && it != end; it.increment(error)) {
        if (IsProcessEntry(*it) && CommandName(it->path()) == command)
            return true;
    }
    return false;
}

} // namespace zel
