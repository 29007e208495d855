// Which programs run on this machine, as the process entries under /proc
// show them. The root is a parameter so that tests can lay out entries of
// their own.
#pragma once

#include <filesystem>
#include <string>

namespace zel {

inline const std::filesystem::path kProcRoot = "/proc";

// Whether a process whose command name (procRoot/PID/comm) is command runs.
bool IsProcessRunning(const std::string& command, const std::filesystem::path& procRoot = kProcRoot);

} // namespace zel
