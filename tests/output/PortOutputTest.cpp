#include "output/CPrintOut.h"
#include "output/OutputPlatform.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const CommandFrame kStaticFrame =
    MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1});

int SendToPort(const std::string& path, const CommandFrame& frame,
               const OutputPlatform& platform = OutputPlatform::Real())
{
    CPrintOut writer(platform);
    const int result = writer.Output(frame.data(), frame.size(), 1, path);
    if (result != CPrintOut::kOk)
        std::fprintf(stderr, "writer: %s\n", writer.ErrorDetail().c_str());
    return result;
}

// A descriptor of the test's own on path, closed when it goes.
struct OpenFile {
    int fd;
    explicit OpenFile(const std::string& path) : fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~OpenFile() { close(fd); }
};

// Nothing of the writer holds the port any more: another program can
// lock it, and the line is not left for exclusive use.
void ExpectPortFree(const std::string& path)
{
    const OpenFile other(path);
    ASSERT_GE(other.fd, 0) << std::strerror(errno);
    EXPECT_EQ(flock(other.fd, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    if (isatty(other.fd)) {
        int exclusive = -1;
        ASSERT_EQ(ioctl(other.fd, TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
    }
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/zel-output-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    fs::path path;
};

std::vector<std::uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void MakeRaw(int fd)
{
    termios settings{};
    ASSERT_EQ(tcgetattr(fd, &settings), 0);
    cfmakeraw(&settings);
    settings.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &settings), 0);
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
    ASSERT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame()), CPrintOut::kOk);
    ExpectPortFree(line.SlavePath());
}

TEST(PortOutput, RegularFileIsOverwrittenInPlace)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path / "port";
    const std::vector<std::uint8_t> filler(40, 'x');
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(filler.data()), filler.size());

    ASSERT_EQ(SendToPort(file, kStaticFrame), CPrintOut::kOk);
    std::vector<std::uint8_t> expected = kStaticFrame;
    expected.resize(filler.size(), 'x');
    EXPECT_EQ(FileBytes(file), expected);
}

TEST(PortOutput, NameLongerThan99CharactersIsUsedWhole)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path / std::string(150, 'p');
    std::ofstream(file).put('\0');
    const fs::path cut = folder.path / std::string(99 - folder.path.string().size() - 1, 'p');
    std::ofstream(cut).put('\0');

    ASSERT_EQ(SendToPort(file, MakeDisplayFrame()), CPrintOut::kOk);
    EXPECT_EQ(FileBytes(file), MakeDisplayFrame());
    EXPECT_EQ(FileBytes(cut), std::vector<std::uint8_t>{0});
}

TEST(PortOutput, DevNullTakesTheFrame)
{
    EXPECT_EQ(SendToPort("/dev/null", MakeDisplayFrame()), CPrintOut::kOk);
}

TEST(PortOutput, NamesThatOpenNothingFailWithoutCreatingAnything)
{
    const TemporaryFolder folder;
    const struct {
        std::string name;
        int error;
    } cases[] = {
        {"", ENOENT},
        {(folder.path / "missing").string(), ENOENT},
        {(folder.path / "missing-folder" / "port").string(), ENOENT},
        {folder.path.string(), EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPrintOut writer;
        const CommandFrame frame = MakeDisplayFrame();
        EXPECT_EQ(writer.Output(frame.data(), frame.size(), 1, c.name), CPrintOut::kCannotOpen);
        EXPECT_EQ(writer.Failure().systemError, c.error);
        EXPECT_NE(writer.ErrorDetail().find(c.name), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(folder.path));
}

TEST(PortOutput, PortLockedByAnotherProgramIsRefused)
{
    PseudoTerminal line;
    const TemporaryFolder folder;
    const fs::path file = folder.path / "port";
    std::ofstream(file).put('\0');
    for (const std::string& path : {line.SlavePath(), file.string()}) {
        SCOPED_TRACE(path);
        const OpenFile other(path);
        ASSERT_EQ(flock(other.fd, LOCK_EX | LOCK_NB), 0);
        CPrintOut writer;
        const CommandFrame frame = MakeDisplayFrame();
        EXPECT_EQ(writer.Output(frame.data(), frame.size(), 1, path), CPrintOut::kCannotOpen);
        EXPECT_EQ(writer.Failure().systemError, EWOULDBLOCK);
    }
    EXPECT_TRUE(line.ReadSent().empty());
    EXPECT_EQ(FileBytes(file), std::vector<std::uint8_t>{0});
}

// The line settings cannot be read.
class UnreadableSettings : public OutputPlatform {
public:
    int GetLineSettings(int, termios&) const override
    {
        errno = EIO;
        return -1;
    }
};

// The driver refuses the new settings.
class RefusedSettings : public OutputPlatform {
public:
    int SetLineSettings(int, const termios&) const override
    {
        errno = EINVAL;
        return -1;
    }
};

// The driver applies some of the settings and still reports success, as
// tcsetattr does: here everything but XON/XOFF.
class PartlyAppliedSettings : public OutputPlatform {
public:
    int SetLineSettings(int fd, const termios& settings) const override
    {
        termios partly = settings;
        partly.c_iflag &= ~IXON;
        return OutputPlatform::SetLineSettings(fd, partly);
    }
};

TEST(PortOutput, SerialPortThatCannotBeConfiguredIsClosedUnwritten)
{
    const UnreadableSettings unreadable;
    const RefusedSettings refused;
    const PartlyAppliedSettings partly;
    const struct {
        const char* name;
        const OutputPlatform& platform;
        int result;
    } cases[] = {
        {"settings unreadable", unreadable, CPrintOut::kSettingsUnreadable},
        {"settings refused", refused, CPrintOut::kSettingsRefused},
        {"settings partly applied", partly, CPrintOut::kSettingsRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PseudoTerminal line;
        EXPECT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame(), c.platform), c.result);
        EXPECT_TRUE(line.ReadSent().empty());
        ExpectPortFree(line.SlavePath());
    }
}

TEST(PortOutput, LineHeldByXoffFailsAtTheDeadlineAndIsReleased)
{
    PseudoTerminal line;
    MakeRaw(line.Slave());
    // XOFF from the printer, then a byte to learn that the line has seen it.
    line.SendToSlave({0x13, 'k'});
    ASSERT_TRUE(line.SlaveReceives("k"));

    CPrintOut writer;
    const CommandFrame frame = MakeDisplayFrame();
    EXPECT_EQ(writer.Output(frame.data(), frame.size(), 1, line.SlavePath()), CPrintOut::kWriteFailed);
    EXPECT_EQ(writer.Failure().systemError, ETIMEDOUT);
    ExpectPortFree(line.SlavePath());

    // XON: what was not sent in time is not sent later either.
    line.SendToSlave({0x11});
    EXPECT_TRUE(line.ReadSent().empty());
}

// The printer side goes away between configuring the line and writing.
class HangUpAfterConfiguring : public OutputPlatform {
public:
    explicit HangUpAfterConfiguring(PseudoTerminal& line) : line(line) {}
    int GetLineSettings(int fd, termios& settings) const override
    {
        const int result = OutputPlatform::GetLineSettings(fd, settings);
        if (++reads == 2)
            line.CloseMaster();
        return result;
    }

private:
    PseudoTerminal& line;
    mutable int reads = 0;
};

TEST(PortOutput, HungUpLineFailsTheWrite)
{
    PseudoTerminal line;
    const HangUpAfterConfiguring hangUp(line);
    CPrintOut writer(hangUp);
    const CommandFrame frame = MakeDisplayFrame();
    EXPECT_EQ(writer.Output(frame.data(), frame.size(), 1, line.SlavePath()), CPrintOut::kWriteFailed);
    EXPECT_EQ(writer.Failure().systemError, EIO);
}

TEST(PortOutput, HungUpLineCannotBeOpened)
{
    PseudoTerminal line;
    line.CloseMaster();
    const std::string stillOpenLine = "/proc/self/fd/" + std::to_string(line.Slave());
    EXPECT_EQ(SendToPort(stillOpenLine, MakeDisplayFrame()), CPrintOut::kCannotOpen);
    EXPECT_EQ(SendToPort(line.SlavePath(), MakeDisplayFrame()), CPrintOut::kCannotOpen);
}

} // namespace
