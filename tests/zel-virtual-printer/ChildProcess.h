// A program run as a child with its stdout and stderr on pipes, for tests
// that drive a program from outside. Every wait is bounded so that a
// failing test cannot hang.
#pragma once

#include "output/posix/terminal/UniqueFd.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zel::test {

class ChildProcess {
public:
    // Starts path with arguments (the first is argv[0]) in the test's
    // environment plus extraEnvironment ("NAME=value") and minus DEVICE_URI;
    // stdin from stdinPath when given, else /dev/null.
    ChildProcess(const std::string& path, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& extraEnvironment = {}, const std::string& stdinPath = "/dev/null");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills the child if it still runs.
    ~ChildProcess();

    // The next line on stdout without its newline; nothing at end of output
    // or when none comes within a few seconds.
    std::optional<std::string> ReadLine();

    // Waits (bounded) for the exit and returns the exit status, or -1 when
    // the child had to be killed or died of a signal.
    int Wait();

    // What is left on stdout / everything on stderr, once the child has ended.
    std::string RemainingOutput();
    std::string Errors();

    void Signal(int signal);

    // Stops reading stdout, as a reader that has gone away.
    void CloseOutput();

private:
    std::string ReadAll(int fd);

    pid_t pid_ = -1;
    UniqueFd stdout_;
    UniqueFd stderr_;
    std::string pending_;
};

} // namespace zel::test
