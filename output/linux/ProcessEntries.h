// The process entries of a /proc tree, which tell Linux's running programs.
// The root is a parameter so that tests can lay out entries of their own.
#pragma once

#include <filesystem>
#include <string>

namespace zel {

// Whether procRoot lists a process whose command name (procRoot/PID/comm)
// is command.
bool IsProcessListed(const std::string& command, const std::filesystem::path& procRoot);

} // namespace zel
