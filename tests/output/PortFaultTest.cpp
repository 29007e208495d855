// What a port send does when something goes wrong: each fault produced by
// the kernel where it can be (missing paths, file modes, locks, hung-up and
// stalled pseudo-terminals), through TerminalCalls where it cannot. Every
// row checks the result, that the writer left no descriptor open, and the
// sentences that tell the user what to do.
#include "output/CPrintOut.h"
#include "output/posix/KindOfPort.h"
#include "output/linux/LinuxOutputPlatform.h"
#include "output/linux/ProcessEntries.h"
#include "output/posix/PosixPortWriter.h"
#include "output/posix/TerminalCalls.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/AnotherProgram.h"
#include "tests/fixtures/FakeProcessTable.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/StoppedServer.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/fixtures/UnprivilegedChild.h"
#include "tests/output/PortChecks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <thread>
#include <vector>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zel::test {

namespace {

namespace fs = std::filesystem;

void ExpectFailure(const OutputAttempt& attempt, int result, int error, const std::string& advice)
{
    EXPECT_EQ(attempt.result, result) << attempt.explanation.text;
    EXPECT_EQ(attempt.send.failure.systemError, error) << attempt.explanation.text;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    EXPECT_NE(attempt.explanation.text.find(advice), std::string::npos) << attempt.explanation.text;
}

// The attempt of an ordinary user, made in an unprivileged child and
// handed back as lines: result, errno, descriptors left open, explanation.
OutputAttempt AttemptUnprivileged(const std::string& path)
{
    const std::string answer = RunUnprivileged([&path] {
        const OutputAttempt attempt = AttemptOutput({1, path});
        return std::to_string(attempt.result) + "\n" + std::to_string(attempt.send.failure.systemError) + "\n" +
               std::to_string(attempt.descriptorsLeftOpen) + "\n" + attempt.explanation.text;
    });
    std::istringstream lines(answer);
    OutputAttempt attempt;
    lines >> attempt.result >> attempt.send.failure.systemError >> attempt.descriptorsLeftOpen;
    lines.ignore(1);
    std::getline(lines, attempt.explanation.text);
    return attempt;
}

// A folder that ordinary users may look into, as /dev is.
void OpenToEveryone(const fs::path& folder)
{
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

TEST(PortFault, NamesThatOpenNothingFailWithoutCreatingAnything)
{
    const TemporaryFolder folder;
    const struct {
        std::string name;
        int error;
        const char* advice;
    } cases[] = {
        {"", ENOENT, "There is no port \"\""},
        {(folder.Path() / "missing").string(), ENOENT, "There is no port"},
        {(folder.Path() / "missing-folder" / "port").string(), ENOENT, "There is no port"},
        {folder.Path().string(), EISDIR, "is a folder, not a port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutputAttempt attempt = AttemptOutput({1, c.name});
        ExpectFailure(attempt, CPrintOut::kCannotOpen, c.error, c.advice);
        EXPECT_NE(attempt.explanation.text.find(c.name), std::string::npos);
        // Each front end says where its ports are listed.
        EXPECT_EQ(attempt.explanation.hint, FailureHint::ListPorts);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// A block device node of a major number no driver has: should the check
// fail, opening it fails too, and no disk is ever written. Empty when this
// machine lets no one make device nodes.
std::string MakeBlockDevice(const fs::path& folder)
{
    const fs::path node = folder / "disk";
    if (mknod(node.c_str(), S_IFBLK | 0600, makedev(240, 0)) != 0)
        return {};
    return node.string();
}

TEST(PortFault, PathsThatNameNoPortAreRefusedBeforeAnythingIsWritten)
{
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader keeps what would be written, to show that nothing was.
    const UniqueFd reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_GE(reader.Get(), 0);
    const StoppedServer socketFile;
    struct Case {
        std::string path;
        PortKind kind;
        const char* cause;
    };
    std::vector<Case> cases = {
        {pipe.string(), PortKind::Pipe, "is a pipe (FIFO), not a port"},
        {socketFile.Path(), PortKind::Socket, "is a socket, not a port"},
        {"/dev/ptmx", PortKind::TerminalMultiplexer, "makes a new pseudo-terminal that nothing reads"},
    };
    if (const std::string disk = MakeBlockDevice(folder.Path()); !disk.empty())
        cases.push_back({disk, PortKind::Disk, " is a disk, not a port."});
    else
        std::cout << "No block device node can be made here: the disk row is left out.\n";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const OutputAttempt attempt = AttemptOutput({1, c.path});
        ExpectFailure(attempt, CPrintOut::kCannotOpen, 0, c.cause);
        EXPECT_EQ(attempt.send.failure.step, SendStep::CheckPort);
        EXPECT_EQ(attempt.send.failure.portKind, c.kind);
        EXPECT_TRUE(attempt.explanation.text.starts_with(c.path)) << attempt.explanation.text;
        EXPECT_EQ(attempt.explanation.hint, FailureHint::ListPorts);
    }
    // End of file: no byte was left in the pipe and no writer holds it.
    std::uint8_t bytes[64];
    EXPECT_EQ(read(reader.Get(), bytes, sizeof bytes), 0);
}

TEST(PortFault, PortWithoutPermissionNamesWhatGrantsAccess)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving ports to other owners and groups needs root";
    PrinterPort ofDialout;
    PrinterPort ofRoot;
    const TemporaryFolder folder;
    OpenToEveryone(folder.Path());
    // Named as a serial adapter: the advice goes by the port's group, not by its name.
    fs::create_symlink(ofRoot.SlavePath(), folder.Path() / "ttyUSB0");
    const fs::path ofLp = folder.Path() / "lp-port";
    const fs::path ofNobody = folder.Path() / "port";
    std::ofstream(ofLp).put('\0');
    std::ofstream(ofNobody).put('\0');
    const struct {
        fs::path path;
        const char* group;
        mode_t mode;
        const char* advice;
    } cases[] = {
        {ofDialout.SlavePath(), "dialout", 0660, "sudo usermod -aG dialout \"$USER\""},
        {ofLp, "lp", 0660, "sudo usermod -aG lp \"$USER\""},
        {folder.Path() / "ttyUSB0", "root", 0600, "Ask your administrator for read and write access"},
        {ofNobody, "root", 0, "a udev rule can grant it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const group* owner = getgrnam(c.group);
        ASSERT_NE(owner, nullptr);
        ASSERT_EQ(chown(c.path.c_str(), 0, owner->gr_gid), 0);
        ASSERT_EQ(chmod(c.path.c_str(), c.mode), 0);
        const OutputAttempt attempt = AttemptUnprivileged(c.path);
        ExpectFailure(attempt, CPrintOut::kCannotOpen, EACCES, c.advice);
        if (c.mode == 0600) {
            EXPECT_EQ(attempt.explanation.text.find("usermod"), std::string::npos) << attempt.explanation.text;
        }
    }
    EXPECT_TRUE(ofDialout.ReadSent().empty());
    EXPECT_TRUE(ofRoot.ReadSent().empty());
    EXPECT_EQ(FileBytes(ofLp), std::vector<std::uint8_t>{0});
    EXPECT_EQ(FileBytes(ofNobody), std::vector<std::uint8_t>{0});
}

TEST(PortFault, PortLockedByAnotherProgramIsRefused)
{
    PrinterPort line;
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "port";
    std::ofstream(file).put('\0');
    for (const std::string& path : {line.SlavePath(), file.string()}) {
        SCOPED_TRACE(path);
        const UniqueFd other = OpenAsAnotherProgram(path);
        ASSERT_EQ(flock(other.Get(), LOCK_EX | LOCK_NB), 0);
        ExpectFailure(AttemptOutput({1, path}), CPrintOut::kCannotOpen, EWOULDBLOCK, "in use by another program");
    }
    EXPECT_TRUE(line.ReadSent().empty());
    EXPECT_EQ(FileBytes(file), std::vector<std::uint8_t>{0});
}

TEST(PortFault, LineInExclusiveUseOfAnotherProgramIsRefused)
{
    PrinterPort line;
    ASSERT_EQ(chmod(line.SlavePath().c_str(), 0666), 0);
    // TIOCEXCL keeps everyone but root from opening the line again.
    ASSERT_EQ(ioctl(line.Slave(), TIOCEXCL), 0);

    ExpectFailure(AttemptUnprivileged(line.SlavePath()), CPrintOut::kCannotOpen, EBUSY, "in use by another program");
    EXPECT_TRUE(line.ReadSent().empty());
}

// Root opens a line held with TIOCEXCL all the same: it must ask, and
// leave the holder's claim as it was.
TEST(PortFault, LineInExclusiveUseIsRefusedEvenForRoot)
{
    PrinterPort line;
    const UniqueFd holder = OpenAsAnotherProgram(line.SlavePath());
    ASSERT_EQ(ioctl(holder.Get(), TIOCEXCL), 0);

    ExpectFailure(AttemptOutput({1, line.SlavePath()}), CPrintOut::kCannotOpen, EBUSY,
                  "in use by another program");
    int exclusive = 0;
    ASSERT_EQ(ioctl(holder.Get(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    EXPECT_TRUE(line.ReadSent().empty());
}

// Told by their device numbers alone: no test writes to a console.
TEST(PortFault, ConsolesAreNoPorts)
{
    PrinterPort line;
    const struct {
        std::string path;
        PortKind kind;
    } cases[] = {
        {"/dev/tty", PortKind::Console},     {"/dev/console", PortKind::Console}, {"/dev/tty0", PortKind::Console},
        {"/dev/tty1", PortKind::Console},    {"/dev/null", PortKind::MemoryDevice},
        {"/dev/ttyS0", PortKind::Device},    {line.SlavePath(), PortKind::Device},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        struct stat status{};
        if (stat(c.path.c_str(), &status) != 0)
            continue; // not on this machine
        EXPECT_EQ(KindOfPort(status), c.kind);
        EXPECT_EQ(NamesNoPort(c.kind), c.kind != PortKind::Device);
    }
}

// /dev/stdin from a file the user may not write: root could, and the
// frame would overwrite the file's start.
TEST(PortFault, OwnStandardInputIsNoPort)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "input";
    std::ofstream(file) << "keep";
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const UniqueFd input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    const UniqueFd savedInput(dup(STDIN_FILENO));
    ASSERT_EQ(dup2(input.Get(), STDIN_FILENO), STDIN_FILENO);
    std::vector<OutputAttempt> attempts;
    for (const char* path : {"/dev/stdin", "/proc/self/fd/0"})
        attempts.push_back(AttemptOutput({1, path}));
    dup2(savedInput.Get(), STDIN_FILENO);

    for (const OutputAttempt& attempt : attempts) {
        SCOPED_TRACE(attempt.send.destination.name);
        EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen) << attempt.explanation.text;
        EXPECT_EQ(attempt.send.failure.portKind, PortKind::OwnStream);
        EXPECT_NE(attempt.explanation.text.find("not a port"), std::string::npos) << attempt.explanation.text;
    }
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// The process entries of a machine of the test's own making.
class ProcessesUnder : public TerminalCalls {
public:
    explicit ProcessesUnder(fs::path root) : root(std::move(root)) {}
    bool BrailleDriverRunning() const override { return IsProcessListed("brltty", root); }

private:
    fs::path root;
};

TEST(PortFault, AdapterMissingOrBusyWhileBrlttyRunsSaysSo)
{
    const TemporaryFolder folder;
    const fs::path withBrltty = folder.Path() / "proc-with-brltty";
    AddProcess(withBrltty, "1", "systemd");
    AddProcess(withBrltty, "812", "brltty");
    const fs::path withoutBrltty = folder.Path() / "proc";
    AddProcess(withoutBrltty, "1", "systemd");
    const ProcessesUnder brltty(withBrltty);
    const ProcessesUnder noBrltty(withoutBrltty);

    PrinterPort line;
    const fs::path busyAdapter = folder.Path() / "ttyUSB0";
    fs::create_symlink(line.SlavePath(), busyAdapter);
    const UniqueFd holder = OpenAsAnotherProgram(busyAdapter);
    ASSERT_EQ(flock(holder.Get(), LOCK_EX | LOCK_NB), 0);
    const fs::path missingAdapter = folder.Path() / "ttyACM0";
    const fs::path missingSerialPort = folder.Path() / "ttyS4";

    const struct {
        const char* name;
        fs::path port;
        const TerminalCalls& calls;
        const char* advice;
    } cases[] = {
        {"missing adapter, brltty running", missingAdapter, brltty, "brltty, the braille display driver"},
        {"busy adapter, brltty running", busyAdapter, brltty, "brltty, the braille display driver"},
        {"missing adapter, no brltty", missingAdapter, noBrltty, "There is no port"},
        {"busy adapter, no brltty", busyAdapter, noBrltty, "in use by another program"},
        // brltty claims USB adapters, not the machine's own serial ports.
        {"missing built-in port, brltty running", missingSerialPort, brltty, "There is no port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutputAttempt attempt = AttemptOutput({1, c.port}, MakeDisplayFrame(), LinuxOutputPlatform(c.calls));
        const std::string& text = attempt.explanation.text;
        EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
        EXPECT_NE(text.find(c.advice), std::string::npos) << text;
        // brltty serves people who read braille: the advice never removes it.
        for (const char* word : {"uninstall", "remove", "purge"})
            EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
}

TEST(PortFault, HungUpLineCannotBeOpened)
{
    PrinterPort line;
    line.CloseMaster();
    const std::string stillOpenLine = "/proc/self/fd/" + std::to_string(line.Slave());
    const struct {
        std::string path;
        int error;
        const char* advice;
    } cases[] = {
        // The slave's node goes with the master; a descriptor still open
        // on it reopens a hung-up line.
        {line.SlavePath(), ENOENT, "There is no port"},
        {stillOpenLine, EIO, "does not respond"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ExpectFailure(AttemptOutput({1, c.path}), CPrintOut::kCannotOpen, c.error, c.advice);
    }
}

// The printer side goes away between configuring the line and writing.
class HangUpAfterConfiguring : public TerminalCalls {
public:
    explicit HangUpAfterConfiguring(PrinterPort& line) : line(line) {}
    int GetLineSettings(int fd, termios& settings) const override
    {
        const int result = TerminalCalls::GetLineSettings(fd, settings);
        if (++reads == 2)
            line.CloseMaster();
        return result;
    }

private:
    PrinterPort& line;
    mutable int reads = 0;
};

TEST(PortFault, HungUpLineFailsTheWrite)
{
    PrinterPort line;
    const HangUpAfterConfiguring hangUp(line);
    const OutputAttempt attempt = AttemptOutput({1, line.SlavePath()}, MakeDisplayFrame(), LinuxOutputPlatform(hangUp));
    EXPECT_EQ(attempt.result, CPrintOut::kWriteFailed);
    EXPECT_EQ(attempt.send.failure.systemError, EIO);
    // One fewer: the fixture's master, closed by the hang-up.
    EXPECT_EQ(attempt.descriptorsLeftOpen, -1);
    EXPECT_NE(attempt.explanation.text.find("Check the printer and its cable"), std::string::npos)
        << attempt.explanation.text;
}

void MakeRaw(int fd)
{
    termios settings{};
    ASSERT_EQ(tcgetattr(fd, &settings), 0);
    cfmakeraw(&settings);
    settings.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &settings), 0);
}

// The lowest descriptor numbers not in use.
std::vector<int> FreeDescriptors(std::size_t count)
{
    std::vector<int> free;
    for (int fd = 0; free.size() < count; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            free.push_back(fd);
    }
    return free;
}

// One descriptor left: enough for the port, not for holding off the
// signals that would end the program with the line still claimed.
TEST(PortFault, TooFewDescriptorsToHoldSignalsOffRefuseTheSend)
{
    PrinterPort line;
    MakeRaw(line.Slave());
    // Opened once with descriptors to spare: the sanitizers' first look at
    // a class needs descriptors of their own.
    PosixPortWriter writer(TerminalCalls::Real());
    ASSERT_FALSE(writer.Open(line.SlavePath()).Failed());
    writer.Close();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const rlimit oneLeft{static_cast<rlim_t>(FreeDescriptors(2)[1]), before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &oneLeft), 0);
    const SendFailure failure = writer.Open(line.SlavePath());
    writer.Close();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);

    EXPECT_EQ(failure.step, SendStep::OpenPort);
    EXPECT_EQ(failure.systemError, EMFILE);
    ExpectPortFree(line.SlavePath());
}

TEST(PortFault, LineHeldByXoffFailsAtTheDeadlineAndIsReleased)
{
    PrinterPort line;
    MakeRaw(line.Slave());
    // XOFF from the printer, then a byte to learn that the line has seen it.
    line.SendToSlave({0x13, 'k'});
    ASSERT_TRUE(line.SlaveReceives("k"));

    ExpectFailure(AttemptOutput({1, line.SlavePath()}), CPrintOut::kWriteFailed, ETIMEDOUT, "holding the line (XOFF)");
    ExpectPortFree(line.SlavePath());

    // XON: what was not sent in time was discarded, not sent later.
    line.SendToSlave({0x11});
    EXPECT_TRUE(line.ReadSent().empty());
}

TEST(PortFault, LineLetGoForAnInstantEvery200MsStillEndsAtTheDeadline)
{
    PrinterPort line;
    MakeRaw(line.Slave());
    line.SendToSlave({0x13, 'k'});
    ASSERT_TRUE(line.SlaveReceives("k"));
    // XON and XOFF at once, every 0.2 s for 30 s: each wakes the writer, none
    // lets it finish, so only a deadline that counts from the start ends it.
    constexpr int kRounds = 150;
    std::atomic<int> rounds{0};
    std::atomic<bool> done{false};
    std::thread printer([&] {
        for (; rounds < kRounds && !done; ++rounds) {
            pollfd none{-1, 0, 0};
            poll(&none, 1, 200);
            line.SendToSlave({0x11, 0x13});
        }
    });
    const OutputAttempt attempt = AttemptOutput({1, line.SlavePath()});
    const int roundsWhenEnded = rounds;
    done = true;
    printer.join();

    ExpectFailure(attempt, CPrintOut::kWriteFailed, ETIMEDOUT, "holding the line (XOFF)");
    EXPECT_LT(roundsWhenEnded, kRounds);
    ExpectPortFree(line.SlavePath());
}

// The line settings cannot be read.
class UnreadableSettings : public TerminalCalls {
public:
    int GetLineSettings(int, termios&) const override
    {
        errno = EIO;
        return -1;
    }
};

// The driver refuses the new settings.
class RefusedSettings : public TerminalCalls {
public:
    int SetLineSettings(int, const termios&) const override
    {
        errno = EINVAL;
        return -1;
    }
};

// The driver applies some of the settings and still reports success, as
// tcsetattr does: everything but what leaveOut takes back.
class PartlyAppliedSettings : public TerminalCalls {
public:
    explicit PartlyAppliedSettings(void (*leaveOut)(termios&)) : leaveOut(leaveOut) {}
    int SetLineSettings(int fd, const termios& settings) const override
    {
        termios partly = settings;
        leaveOut(partly);
        return TerminalCalls::SetLineSettings(fd, partly);
    }

private:
    void (*leaveOut)(termios&);
};

TEST(PortFault, SerialPortThatCannotBeConfiguredIsClosedUnwritten)
{
    const UnreadableSettings unreadable;
    const RefusedSettings refused;
    // One setting of each kind that HasPrinterLineSettings compares.
    const PartlyAppliedSettings noXonXoff([](termios& t) { t.c_iflag &= ~tcflag_t{IXON}; });
    const PartlyAppliedSettings noSpeed([](termios& t) { cfsetospeed(&t, B19200); });
    // A pty forces 8 data bits and no parity, but keeps the stop bits.
    const PartlyAppliedSettings twoStopBits([](termios& t) { t.c_cflag |= CSTOPB; });
    const PartlyAppliedSettings outputProcessed([](termios& t) { t.c_oflag |= OPOST; });
    const PartlyAppliedSettings lineEdited([](termios& t) { t.c_lflag |= ICANON; });
    const struct {
        const char* name;
        const TerminalCalls& calls;
        int result;
        int error;
        const char* advice;
    } cases[] = {
        {"settings unreadable", unreadable, CPrintOut::kSettingsUnreadable, EIO, "Check that it is a serial port"},
        {"settings refused", refused, CPrintOut::kSettingsRefused, EINVAL, "does not take 9600 baud"},
        {"XON/XOFF not applied", noXonXoff, CPrintOut::kSettingsRefused, 0, "does not take 9600 baud"},
        {"speed not applied", noSpeed, CPrintOut::kSettingsRefused, 0, "does not take 9600 baud"},
        {"two stop bits kept", twoStopBits, CPrintOut::kSettingsRefused, 0, "does not take 9600 baud"},
        {"output processing kept", outputProcessed, CPrintOut::kSettingsRefused, 0, "does not take 9600 baud"},
        {"line editing kept", lineEdited, CPrintOut::kSettingsRefused, 0, "does not take 9600 baud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterPort line;
        ExpectFailure(AttemptOutput({1, line.SlavePath()}, MakeDisplayFrame(), LinuxOutputPlatform(c.calls)), c.result,
                      c.error, c.advice);
        EXPECT_TRUE(line.ReadSent().empty());
        ExpectPortFree(line.SlavePath());
    }
}

// A line whose output queue empties only after some looks (a slow cable),
// never (a printer that stopped reading, seen by the kernel's queue and not
// by a refused write), or cannot be asked.
class QueueThatDrains : public TerminalCalls {
public:
    explicit QueueThatDrains(int looksUntilEmpty, int error = 0) : looksUntilEmpty(looksUntilEmpty), error(error) {}
    int GetQueuedOutput(int fd, int& queued) const override
    {
        ++looks;
        if (error != 0) {
            errno = error;
            return -1;
        }
        const int result = TerminalCalls::GetQueuedOutput(fd, queued);
        if (looks < looksUntilEmpty || looksUntilEmpty < 0)
            queued = 7;
        return result;
    }

    mutable int looks = 0;

private:
    int looksUntilEmpty; // < 0: never
    int error;
};

TEST(PortFault, SendEndsOnlyOnceTheLineHasSentEverything)
{
    const struct {
        const char* name;
        int looksUntilEmpty;
        int error;
        int result;
        int systemError;
    } cases[] = {
        {"drains after a while", 4, 0, CPrintOut::kOk, 0},
        {"never drains", -1, 0, CPrintOut::kWriteFailed, ETIMEDOUT},
        {"queue cannot be asked", 0, EIO, CPrintOut::kWriteFailed, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterPort line;
        const QueueThatDrains queue(c.looksUntilEmpty, c.error);
        const OutputAttempt attempt = AttemptOutput({1, line.SlavePath()}, MakeDisplayFrame(), LinuxOutputPlatform(queue));
        EXPECT_EQ(attempt.result, c.result) << attempt.explanation.text;
        EXPECT_EQ(attempt.send.failure.systemError, c.systemError);
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
        EXPECT_GE(queue.looks, std::max(c.looksUntilEmpty, 1));
        ExpectPortFree(line.SlavePath());
    }
}

} // namespace

} // namespace zel::test
