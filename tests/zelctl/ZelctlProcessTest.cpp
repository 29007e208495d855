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

pid_t StartZelctl(const std::string& port)
{
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(ZELCTL, ZELCTL, "--port", port.c_str(), "display", static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Ctrl+C, a shutdown or a closed terminal while the printer holds the line:
// the line must be released as a normal close does, or the next sender,
// as another user, finds it "in use".
TEST(ZelctlProcess, SignalDuringASendReleasesThePort)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        PrinterPort line;
        termios raw{};
        ASSERT_EQ(tcgetattr(line.Slave(), &raw), 0);
        cfmakeraw(&raw);
        raw.c_iflag |= IXON;
        ASSERT_EQ(tcsetattr(line.Slave(), TCSANOW, &raw), 0);
        // XOFF, and a byte to learn that the line has seen it.
        line.SendToSlave({0x13, 'k'});
        ASSERT_TRUE(line.SlaveReceives("k"));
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
