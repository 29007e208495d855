// zelctl.exe under Wine, end to end, to COM1, which is a pty here.
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/WineRun.h"
#include "tests/wine/ZelctlCommands.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace zel::test {
namespace {

bool HoldsPrinterLine(const termios& line)
{
    return cfgetospeed(&line) == B9600 && (line.c_cflag & CSIZE) == CS8 && (line.c_cflag & PARENB) == 0 &&
           (line.c_cflag & CSTOPB) == 0 && (line.c_iflag & IXON) != 0 && (line.c_oflag & OPOST) == 0;
}

TEST(WineZelctlPort, SendsEveryFrameUnchangedToComOneWithThePrintersLine)
{
    // The port's name as EnumPortsW gives it and as a user types it.
    const char* names[] = {"COM1:", "COM1", "com1:", "\\\\.\\COM1", "Com1"};
    const std::vector<Command> commands = Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        SCOPED_TRACE(names[i]);
        PrinterPort port;
        const WineRun run = RunUnderWine(kZelctl, Send("--port", names[i], command.words), port.SlavePath());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const CommandFrame frame = BuildFrame(command.content);
        EXPECT_EQ(run.out, SentLine(command, names[i]));
        EXPECT_EQ(port.ReadSent(), frame);
        EXPECT_TRUE(HoldsPrinterLine(port.LineSettings()));
    }
}

TEST(WineZelctlPort, PrinterHoldingXoffFailsWithItsCause)
{
    PrinterPort port;
    port.SendToSlave({0x13});
    const WineRun run = RunUnderWine(kZelctl, {"--port", "COM1:", "display"}, port.SlavePath());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("The frame did not leave COM1: within 3 seconds: the printer may be holding the line "
                           "(XOFF)"),
              std::string::npos)
        << run.err;
}

TEST(WineZelctlPort, PortsThatCannotBeUsedSayWhy)
{
    const struct {
        std::string port;
        const char* says;
    } cases[] = {
        {"COM2:", "There is no port \"COM2:\""},
        {"COM10", "There is no port \"COM10\""},
        {"NUL", "NUL is not a port."},
        {"C:\\windows\\win.ini", "C:\\windows\\win.ini is not a port."},
    };
    PrinterPort port;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        const WineRun run = RunUnderWine(kZelctl, {"--port", c.port, "dhcp"}, port.SlavePath());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_TRUE(port.ReadSent().empty());
}

// Wine keeps no share mode on devices, so a Windows program holding COM1
// does not stop another; a Linux program that claims the pty (TIOCEXCL)
// does, as the serial driver of Windows does for a held port.
TEST(WineZelctlPort, PortHeldByAnotherProgramIsInUse)
{
    PrinterPort port;
    ASSERT_EQ(ioctl(port.Slave(), TIOCEXCL), 0);
    const WineRun run = RunUnderWine(kZelctl, {"--port", "COM1:", "sound"}, port.SlavePath());
    ASSERT_EQ(ioctl(port.Slave(), TIOCNXCL), 0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("The port COM1: is in use by another program."), std::string::npos) << run.err;
    EXPECT_TRUE(port.ReadSent().empty());
}

// LPT1 has no line settings and no comm timeouts. The pty stands in for a
// parallel port: raw, as such a port has no line discipline, and stopping
// its output at XOFF as a printer that no longer takes data stops a port.
class WineZelctlParallelPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        termios line = port.LineSettings();
        cfmakeraw(&line);
        line.c_iflag |= IXON;
        ASSERT_EQ(tcsetattr(port.Slave(), TCSANOW, &line), 0);
    }

    PrinterPort port;
};

TEST_F(WineZelctlParallelPort, SendsTheFrameUnchanged)
{
    const Command command = Commands()[2]; // the static frame, with a 0x0A in it
    const WineRun run = RunUnderWine(kZelctl, Send("--port", "LPT1:", command.words), port.SlavePath(), PtyPort::Lpt1);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, SentLine(command, "LPT1:"));
    EXPECT_EQ(port.ReadSent(), BuildFrame(command.content));
}

TEST_F(WineZelctlParallelPort, PrinterThatStopsTakingDataFailsAtTheDeadline)
{
    port.SendToSlave({0x13});
    const WineRun run = RunUnderWine(kZelctl, {"--port", "LPT1:", "display"}, port.SlavePath(), PtyPort::Lpt1);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("The device LPT1: did not take the data in time (within 3 seconds)."), std::string::npos)
        << run.err;
}

TEST(WineZelctl, FrameAndVersionAsOnLinux)
{
    const WineRun frame = RunUnderWine(kZelctl, {"frame", "dhcp"});
    EXPECT_EQ(frame.exitCode, 0);
    EXPECT_EQ(frame.out, "01 04 00 1B 1B 4E 01\n");
    const WineRun help = RunUnderWine(kZelctl, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("COM1:"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("/dev/"), std::string::npos) << help.out;
    const WineRun usage = RunUnderWine(kZelctl, {"--port"});
    EXPECT_EQ(usage.exitCode, 2);
}

} // namespace
} // namespace zel::test
