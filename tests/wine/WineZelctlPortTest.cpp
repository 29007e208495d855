// zelctl.exe under Wine, end to end, to COM1, which is a pty here.
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/ProgramOnTerminal.h"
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
        // Devices that are no port, in NUL's words, whatever the folder or
        // extension, and before anything is opened.
        {"CON", "CON is not a port."},
        {"CONIN$", "CONIN$ is not a port."},
        {"C:\\temp\\nul.txt", "C:\\temp\\nul.txt is not a port."},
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

// A line that answers opening with an input/output error, as a hung-up
// one does: the pty locked, which makes opening its slave fail so. Wine
// turns that error into "invalid access to memory location".
TEST(WineZelctlPort, HungUpLineIsSaidNotToRespond)
{
    PrinterPort port;
    int locked = 1;
    ASSERT_EQ(ioctl(port.Master(), TIOCSPTLCK, &locked), 0);
    const WineRun run = RunUnderWine(kZelctl, {"--port", "COM1:", "dhcp"}, port.SlavePath());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("The port COM1: does not respond (cannot open COM1:: input/output error)"),
              std::string::npos)
        << run.err;
    for (const char* word : {"998", "memory"})
        EXPECT_EQ(run.err.find(word), std::string::npos) << run.err;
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

TEST(WineZelctl, SlashQuestionMarkIsHelp)
{
    const WineRun help = RunUnderWine(kZelctl, {"/?"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_TRUE(help.out.starts_with("usage: zelctl list\n")) << help.out;
    EXPECT_NE(help.out.find("(also -h, help or /?)"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

// A console is given whole UTF-16 text, which Wine's console shows on the
// pty as UTF-8; a pipe is given the UTF-8 bytes themselves. Byte by byte,
// the console had shown "BÃ¼ro".
TEST(WineZelctl, NamesOutsideAsciiReachConsoleAndPipeWhole)
{
    const std::string name = "Drucker_Büro 点字プリンタ";
    const std::string says = "There is no port \"" + name + "\"";
    std::vector<std::string> words = SafeWine("");
    words.insert(words.end(), {WindowsProgram(kZelctl), "--port", name, "dhcp"});
    const TerminalRun console = RunOnTerminal(words, {"LANG=C.UTF-8"}, std::chrono::seconds(120));
    EXPECT_EQ(console.exitCode, 1);
    EXPECT_NE(console.shown.find(says), std::string::npos) << console.shown;

    const WineRun piped = RunUnderWine(kZelctl, {"--port", name, "dhcp"});
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_TRUE(piped.err.starts_with("zelctl: " + says)) << piped.err;
}

// FILE: asks for a file name, which no command line can give: not offered.
TEST(WineZelctl, ListOffersOnlyPortsThatCanBeSentTo)
{
    const WineRun list = RunUnderWine(kZelctl, {"list"});
    EXPECT_NE(list.out.find("port\tCOM1:\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("port\tLPT1:\n"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("FILE:"), std::string::npos) << list.out;
}

} // namespace
} // namespace zel::test
