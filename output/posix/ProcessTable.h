// Which programs run on this machine: POSIX has no way to ask, so each
// system's folder tells (linux/).
#pragma once

#include <string>

namespace zel {

// Whether a process whose command name is command runs.
bool IsProcessRunning(const std::string& command);

} // namespace zel
