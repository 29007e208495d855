// zelctl as a process: what only a whole program shows (its signals, its
// own terminal).
#include "output/posix/terminal/UniqueFd.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/ProgramOnTerminal.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace zel::test {

namespace {

bool Exclusive(int fd)
{
    int exclusive = 0;
    return ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// Waits up to 10 s until the line is claimed, as a send holds it.
bool WaitUntilClaimed(int fd)
{
    for (int step = 0; step < 2000; ++step) {
        if (Exclusive(fd))
            return true;
        poll(nullptr, 0, 5);
    }
    return false;
}

// descriptors: the most the program may have open, when not 0; it starts
// with its three standard streams alone.
pid_t StartZelctl(const std::string& port, rlim_t descriptors = 0)
{
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (descriptors != 0) {
            close_range(STDERR_FILENO + 1, ~0U, 0);
            const rlimit limit{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execl(ZELCTL, ZELCTL, "--port", port.c_str(), "display", static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Ctrl+C, a shutdown or a closed terminal while the printer holds the line:
// the line must be released as a normal close does, or the next sender,
// as another user, finds it "in use".
// A raw line the printer has stopped with XOFF.
void HoldWithXoff(PrinterPort& line)
{
    termios raw{};
    ASSERT_EQ(tcgetattr(line.Slave(), &raw), 0);
    cfmakeraw(&raw);
    raw.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(line.Slave(), TCSANOW, &raw), 0);
    // XOFF, and a byte to learn that the line has seen it.
    line.SendToSlave({0x13, 'k'});
    ASSERT_TRUE(line.SlaveReceives("k"));
}

// Waits up to 10 s until the child has ended (true) or holds the line.
bool EndsOrClaims(pid_t child, int fd, int& status)
{
    for (int step = 0; step < 2000; ++step) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        if (Exclusive(fd))
            return false;
        poll(nullptr, 0, 5);
    }
    return false;
}

TEST(ZelctlProcess, SignalDuringASendReleasesThePort)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        PrinterPort line;
        HoldWithXoff(line);
        const pid_t zelctl = StartZelctl(line.SlavePath());
        ASSERT_GT(zelctl, 0);
        ASSERT_TRUE(WaitUntilClaimed(line.Slave()));
        kill(zelctl, signal);
        int status = 0;
        ASSERT_EQ(waitpid(zelctl, &status, 0), zelctl);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(Exclusive(line.Slave()));
        // What was held back was discarded, not sent later.
        line.SendToSlave({0x11});
        EXPECT_TRUE(line.ReadSent().empty());
    }
}

// Too few descriptors to hold the signals off: the send is refused before
// the line is claimed, or a signal still releases it.
TEST(ZelctlProcess, FewDescriptorsNeverLeaveThePortClaimed)
{
    for (const rlim_t descriptors : std::initializer_list<rlim_t>{4, 5, 6}) {
        SCOPED_TRACE(descriptors);
        PrinterPort line;
        HoldWithXoff(line);
        const pid_t zelctl = StartZelctl(line.SlavePath(), descriptors);
        ASSERT_GT(zelctl, 0);
        int status = 0;
        if (EndsOrClaims(zelctl, line.Slave(), status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitFailure) << status;
        } else {
            kill(zelctl, SIGTERM);
            ASSERT_EQ(waitpid(zelctl, &status, 0), zelctl);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        }
        EXPECT_FALSE(Exclusive(line.Slave()));
        line.SendToSlave({0x11});
        EXPECT_TRUE(line.ReadSent().empty());
    }
}

// Its own terminal, by its path or as /dev/tty: the frame's ESC P would
// start a control sequence and leave the terminal raw.
TEST(ZelctlProcess, OwnTerminalIsNoPort)
{
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "by its path" : "/dev/tty");
        // The terminal's path is known once it runs: it names itself.
        const TerminalRun run =
            RunOnTerminal({"/bin/sh", "-c", byName ? "exec " ZELCTL " --port \"$(tty)\" display"
                                                   : "exec " ZELCTL " --port /dev/tty display"},
                          {});
        ASSERT_TRUE(run.exitCode.has_value()) << run.shown;
        EXPECT_EQ(*run.exitCode, kExitFailure) << run.shown;
        EXPECT_NE(run.shown.find("the terminal"), std::string::npos) << run.shown;
        EXPECT_EQ(run.shown.find("\x1B\x1B"), std::string::npos) << run.shown;
    }
}

} // namespace

} // namespace zel::test
