// What a Windows program can reach under safe-wine.sh: no port at all, or,
// with a pty, COM1 or LPT1 alone, which is that pty.
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/WineRun.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

constexpr int kRefused = 125;

// The probe's output names the ports it opened, as the "COM1\n" of the next test shows, so an
// empty output means that none opened.
TEST(SafeWine, NoPortOpensWithoutAPty)
{
    const WineRun run = RunUnderWine("tests/win32/port-probe.exe", {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

// The output must equal one port's line, so a second port opening beside it fails the test too.
// The probe's argument read back from the pty shows where the port leads.
TEST(SafeWine, OnlyThePtysPortOpensAndItIsThePty)
{
    const struct {
        PtyPort port;
        const char* opens;
    } cases[] = {{PtyPort::Com1, "COM1\n"}, {PtyPort::Lpt1, "LPT1\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        // A new pty for each case keeps the bytes of the COM1 run from counting for LPT1.
        PrinterPort port;
        const WineRun run = RunUnderWine("tests/win32/port-probe.exe", {"reached"}, port.SlavePath(), c.port);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.opens);
        const std::vector<std::uint8_t> sent = port.ReadSent();
        EXPECT_EQ(std::string(sent.begin(), sent.end()), "reached");
    }
}

TEST(SafeWine, RefusesToStandInAnythingButAPseudoTerminal)
{
    for (const PtyPort port : {PtyPort::Com1, PtyPort::Lpt1}) {
        // The last path begins like a pty's but resolves to /dev/ttyS0, so comparing prefixes
        // alone would not refuse it.
        for (const char* device : {"/dev/ttyS0", "/dev/null", "/dev/ptmx", "/dev/pts/ptmx", "/dev/pts/../ttyS0"}) {
            SCOPED_TRACE(device);
            const WineRun run = RunUnderWine("tests/win32/port-probe.exe", {}, device, port);
            EXPECT_EQ(run.exitCode, kRefused);
            EXPECT_NE(run.err.find("nothing was run"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
}

} // namespace
} // namespace zel::test
