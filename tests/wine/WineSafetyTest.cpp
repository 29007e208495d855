// What a Windows program can reach under safe-wine.sh: no port at all, or,
// with a pty, COM1 alone, which is that pty.
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/WineRun.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

constexpr int kRefused = 125;

TEST(SafeWine, NoPortOpensWithoutAPty)
{
    const WineRun run = RunUnderWine("tests/windows/port-probe.exe", {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(SafeWine, OnlyComOneOpensAndItIsThePty)
{
    PrinterPort port;
    const WineRun run = RunUnderWine("tests/windows/port-probe.exe", {"reached"}, port.SlavePath());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "COM1\n");
    const std::vector<std::uint8_t> sent = port.ReadSent();
    EXPECT_EQ(std::string(sent.begin(), sent.end()), "reached");
}

TEST(SafeWine, RefusesToStandInAnythingButAPseudoTerminal)
{
    for (const char* device : {"/dev/ttyS0", "/dev/null", "/dev/ptmx", "/dev/pts/ptmx", "/dev/pts/../ttyS0"}) {
        SCOPED_TRACE(device);
        const WineRun run = RunUnderWine("tests/windows/port-probe.exe", {}, device);
        EXPECT_EQ(run.exitCode, kRefused);
        EXPECT_NE(run.err.find("nothing was run"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace zel::test
