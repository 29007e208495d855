// Frames that reach a port, and how the port is left. What happens when a
// port fails is in PortFaultTest.cpp.
#include "output/CPrintOut.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/output/PortChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const CommandFrame kStaticFrame =
    MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1});

int SendToPort(const std::string& path, const CommandFrame& frame)
{
    CPrintOut writer;
    const int result = writer.Output(frame.data(), frame.size(), 1, path);
    if (result != CPrintOut::kOk)
        std::fprintf(stderr, "writer: %s\n", writer.Failure().detail.c_str());
    return result;
}

TEST(PortOutput, EveryFrameArrivesUnchangedOnADefaultTerminal)
{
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
        PseudoTerminal line;
        ASSERT_EQ(SendToPort(line.SlavePath(), c.frame), CPrintOut::kOk);
        EXPECT_EQ(line.ReadSent(), c.frame);
    }
}

TEST(PortOutput, SerialLineIsSetTo9600EightNoneOneWithXonXoffAndRaw)
{
    PseudoTerminal line;
    ASSERT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame()), CPrintOut::kOk);
    const termios settings = line.LineSettings();

    EXPECT_EQ(cfgetospeed(&settings), B9600);
    EXPECT_EQ(cfgetispeed(&settings), B9600);
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    const struct {
        const char* name;
        tcflag_t flags;
        tcflag_t bit;
        bool set;
    } bits[] = {
        {"PARENB", settings.c_cflag, PARENB, false}, {"CSTOPB", settings.c_cflag, CSTOPB, false},
        {"IXON", settings.c_iflag, IXON, true},      {"IXANY", settings.c_iflag, IXANY, false},
        {"ICRNL", settings.c_iflag, ICRNL, false},   {"INLCR", settings.c_iflag, INLCR, false},
        {"IGNCR", settings.c_iflag, IGNCR, false},   {"ISTRIP", settings.c_iflag, ISTRIP, false},
        {"OPOST", settings.c_oflag, OPOST, false},   {"ICANON", settings.c_lflag, ICANON, false},
        {"ECHO", settings.c_lflag, ECHO, false},     {"ECHOE", settings.c_lflag, ECHOE, false},
        {"ECHOK", settings.c_lflag, ECHOK, false},   {"ECHONL", settings.c_lflag, ECHONL, false},
        {"ISIG", settings.c_lflag, ISIG, false},     {"IEXTEN", settings.c_lflag, IEXTEN, false},
    };
    for (const auto& b : bits) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ((b.flags & b.bit) != 0, b.set);
    }
}

TEST(PortOutput, SettingsWithoutAPrinterCounterpartAreKept)
{
    PseudoTerminal line;
    termios before = line.LineSettings();
    before.c_iflag |= IXOFF;
    before.c_cflag |= CLOCAL | HUPCL;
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
    PseudoTerminal line;
    const OutputAttempt attempt = AttemptOutput(1, line.SlavePath());
    ASSERT_EQ(attempt.result, CPrintOut::kOk) << attempt.failure.detail;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    ExpectPortFree(line.SlavePath());
}

TEST(PortOutput, RegularFileIsOverwrittenInPlace)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "port";
    const std::vector<std::uint8_t> filler(40, 'x');
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(filler.data()), filler.size());

    const OutputAttempt attempt = AttemptOutput(1, file, kStaticFrame);
    ASSERT_EQ(attempt.result, CPrintOut::kOk) << attempt.failure.detail;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    std::vector<std::uint8_t> expected = kStaticFrame;
    expected.resize(filler.size(), 'x');
    EXPECT_EQ(FileBytes(file), expected);
}

TEST(PortOutput, NameLongerThan99CharactersIsUsedWhole)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / std::string(150, 'p');
    std::ofstream(file).put('\0');
    const fs::path cut = folder.Path() / std::string(99 - folder.Path().string().size() - 1, 'p');
    std::ofstream(cut).put('\0');

    ASSERT_EQ(SendToPort(file, MakeDisplayFrame()), CPrintOut::kOk);
    EXPECT_EQ(FileBytes(file), MakeDisplayFrame());
    EXPECT_EQ(FileBytes(cut), std::vector<std::uint8_t>{0});
}

TEST(PortOutput, DevNullTakesTheFrameAndIsClosed)
{
    const OutputAttempt attempt = AttemptOutput(1, "/dev/null");
    EXPECT_EQ(attempt.result, CPrintOut::kOk) << attempt.failure.detail;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
}

} // namespace
