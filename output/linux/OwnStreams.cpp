/*
 * Tells whether a file is one of the process's standard streams or its controlling terminal, by
 * comparing stat results: another path to the same file still matches.
 */
#include "output/posix/OwnStreams.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zel {

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// tty_nr of /proc/self/stat, the seventh field: 0 without a terminal.
dev_t ControllingTerminal()
{
    std::ifstream file("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name, in parentheses, may hold spaces of its own.
    const std::size_t afterName = line.rfind(')');
    if (afterName == std::string::npos)
        return 0;
    // After "42 (a) b) S 1 42 42 34816" is cut at its last parenthesis, the fifth value read is
    // the terminal, 34816.
    std::istringstream fields(line.substr(afterName + 1));
    std::string state;
    long parent = 0;
    long group = 0;
    long session = 0;
    long terminal = 0;
    fields >> state >> parent >> group >> session >> terminal;
    return fields ? static_cast<dev_t>(terminal) : 0;
}

} // namespace

bool IsOwnStream(const struct stat& status)
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat own{};
        // A closed stream makes fstat fail and is passed over.
        if (fstat(stream, &own) == 0 && SameFile(own, status))
            return true;
    }
    return false;
}

bool IsControllingTerminal(const struct stat& status)
{
    const dev_t terminal = ControllingTerminal();
    // st_rdev is the device a node stands for; st_dev would be the file system holding it.
    return S_ISCHR(status.st_mode) && terminal != 0 && status.st_rdev == terminal;
}

} // namespace zel
