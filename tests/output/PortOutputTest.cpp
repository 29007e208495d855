// Frames that reach a port, and how the port is left. What happens when a
// port fails is in PortFaultTest.cpp.
#include "output/CPrintOut.h"
#include "output/posix/terminal/LineSettings.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/output/PortChecks.h"

#include "tests/fixtures/SampleFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zel::test {

namespace {

namespace fs = std::filesystem;

// The 1 selects a port as the destination, where a send to a print queue passes 0. Each call uses
// a CPrintOut of its own, so nothing is carried over from one send to the next.
int SendToPort(const std::string& path, const CommandFrame& frame)
{
    return CPrintOut().Output(frame.data(), frame.size(), 1, path);
}

TEST(PortOutput, EveryFrameArrivesUnchangedOnADefaultTerminal)
{
    // The frames are built from octets that a terminal line may treat specially: 10, 13, 17 and 19
    // are 0x0A, 0x0D, 0x11 and 0x13, which are LF, CR, XON and XOFF. A line that is not raw could
    // translate or swallow them.
    const struct {
        const char* name;
        CommandFrame frame;
    } cases[] = {
        {"display", MakeDisplayFrame()},
        {"dhcp", MakeDhcpFrame()},
        // 0x0A among the octets: a cooked line would send 0D 0A.
        {"static 192.168.0.10", kStaticFrame},
        {"static 10.13.17.19 with CR, LF, XON and XOFF values", MakeStaticAddressFrame({10, 13, 17, 19, 10, 13, 17, 19, 10, 13, 17, 19})},
        {"buzzer", MakeOutputTypeFrame(true)},
        {"sound", MakeOutputTypeFrame(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new line, because a send changes the settings of the terminal. With a
        // shared one, only the first frame would meet the defaults.
        PrinterPort line;
        ASSERT_EQ(SendToPort(line.SlavePath(), c.frame), CPrintOut::kOk);
        // The whole byte sequence is compared, so an inserted, dropped or changed byte fails the
        // row.
        EXPECT_EQ(line.ReadSent(), c.frame);
    }
}

TEST(PortOutput, SerialLineIsSetTo9600EightNoneOneWithXonXoffAndRaw)
{
    PrinterPort line;
    ASSERT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame()), CPrintOut::kOk);
    // Read after Output has returned, so the settings must still be in force once the send is
    // over.
    const termios settings = line.LineSettings();
    EXPECT_TRUE(HasPrinterLineSettings(settings));
    EXPECT_EQ(DescribeLineSettings(settings), "9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw");
}

TEST(PortOutput, SettingsWithoutAPrinterCounterpartAreKept)
{
    PrinterPort line;
    // Starting from the current settings and changing only a few fields keeps the rest of the line
    // at its defaults.
    termios before = line.LineSettings();
    // IXOFF governs flow control on input, while the printer needs XON/XOFF on output, which is
    // IXON. Setting up one must not clear the other.
    before.c_iflag |= IXOFF;
    before.c_cflag |= CLOCAL | HUPCL;
    // 0x05 and 0x06 differ from the usual 0x11 and 0x13, so a send that wrote the standard start
    // and stop characters would be noticed.
    before.c_cc[VSTART] = 0x05;
    before.c_cc[VSTOP] = 0x06;
    ASSERT_EQ(tcsetattr(line.Slave(), TCSANOW, &before), 0);

    ASSERT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame()), CPrintOut::kOk);
    const termios after = line.LineSettings();
    EXPECT_NE(after.c_iflag & IXOFF, 0u);
    EXPECT_NE(after.c_cflag & CLOCAL, 0u);
    EXPECT_NE(after.c_cflag & HUPCL, 0u);
    EXPECT_EQ(after.c_cc[VSTART], 0x05);
    EXPECT_EQ(after.c_cc[VSTOP], 0x06);
}

TEST(PortOutput, PortIsReleasedAfterASend)
{
    PrinterPort line;
    const OutputAttempt attempt = AttemptOutput({1, line.SlavePath()});
    ASSERT_EQ(attempt.result, CPrintOut::kOk) << attempt.explanation.text;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    // The descriptor count covers this process's own handles; this checks the port itself as well.
    ExpectPortFree(line.SlavePath());
}

TEST(PortOutput, RegularFileIsOverwrittenInPlace)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "port";
    const std::vector<std::uint8_t> filler(40, 'x');
    // The stream is a temporary that closes at the end of the statement, so all 40 bytes are in
    // the file before the send opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(filler.data()), std::ssize(filler));

    const OutputAttempt attempt = AttemptOutput({1, file}, kStaticFrame);
    ASSERT_EQ(attempt.result, CPrintOut::kOk) << attempt.explanation.text;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    std::vector<std::uint8_t> expected = kStaticFrame;
    // Only the start of the file is replaced: after the frame, 'x' continues up to byte 40.
    // Truncating on open would leave the frame alone, and appending would leave 40 'x' in front of
    // it.
    expected.resize(filler.size(), 'x');
    EXPECT_EQ(FileBytes(file), expected);
}

TEST(PortOutput, NameLongerThan99CharactersIsUsedWhole)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / std::string(150, 'p');
    std::ofstream(file).put('\0');
    // The path a 99-character buffer would keep. With a folder path of 20 characters, 99 - 20 - 1
    // gives 78 letters, and 20 + 1 + 78 is 99. The folder path has to be shorter than 98
    // characters for this to work.
    const fs::path cut = folder.Path() / std::string(99 - folder.Path().string().size() - 1, 'p');
    std::ofstream(cut).put('\0');

    ASSERT_EQ(SendToPort(file, MakeDisplayFrame()), CPrintOut::kOk);
    EXPECT_EQ(FileBytes(file), MakeDisplayFrame());
    // The shortened name exists as a file too, so a send that cut the path would succeed and show
    // up here: its single zero byte must be untouched.
    EXPECT_EQ(FileBytes(cut), std::vector<std::uint8_t>{0});
}

// No printer is behind them: a frame "sent" there is lost.
TEST(PortOutput, MemoryDevicesAreRefusedAndNothingStaysOpen)
{
    // These are character devices, as terminals are, so the file type alone cannot tell them from
    // a port.
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/random", "/dev/urandom", "/dev/full"}) {
        SCOPED_TRACE(device);
        const OutputAttempt attempt = AttemptOutput({1, device});
        EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen) << attempt.explanation.text;
        EXPECT_EQ(attempt.send.failure.portKind, PortKind::MemoryDevice);
        EXPECT_NE(attempt.explanation.text.find("not a port"), std::string::npos) << attempt.explanation.text;
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    }
}

} // namespace

} // namespace zel::test
