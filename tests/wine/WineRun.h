// Runs a Windows program of build-windows/ under Wine through
// safe-wine.sh, where no real port can be reached, and keeps what it
// printed. With a pty, the pty is COM1, or LPT1.
#pragma once

#include <string>
#include <vector>

namespace zel::test {

struct WineRun {
    int exitCode = -1;    // the program's status; 125: safe-wine.sh refused to run it
    std::string out;      // standard output, line ends as on Linux
    std::string err;
};

// The port a pty stands in for.
enum class PtyPort { Com1, Lpt1 };

// program: a path under the Windows build, such as "bin/zelctl.exe".
// Throws when the run cannot be started or does not end within 120 s.
WineRun RunUnderWine(const std::string& program, const std::vector<std::string>& args,
                     const std::string& pty = "", PtyPort port = PtyPort::Com1);

// The path of a program of the Windows build.
std::string WindowsProgram(const std::string& program);

// safe-wine.sh, with the pty's option when a pty stands in for a port: the
// words before what it runs. Sets WINE_TEMPLATE for the children, so that
// every run uses the Windows build's prefix.
std::vector<std::string> SafeWine(const std::string& pty, PtyPort port = PtyPort::Com1);

// words as the argument vector of posix_spawn; words must outlive it.
std::vector<char*> ArgumentVector(std::vector<std::string>& words);

} // namespace zel::test
