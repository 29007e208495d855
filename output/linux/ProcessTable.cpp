/*
 * Searches the live /proc, where a program's comm keeps 15 characters.
 */
#include "output/posix/ProcessTable.h"

#include "output/linux/ProcessEntries.h"

namespace zel {

bool IsProcessRunning(const std::string& command)
{
    return IsProcessListed(command, "/proc");
}

} // namespace zel
