/*
 * Runs the virtual printer as a child process and plays the sender on its pseudo-terminal. Start
 * reads the port's path from the first output line, Send opens the port through the link and
 * writes frames, ReadLines collects the reports, and Finish checks the exit and the clean-up.
 * Without --count the printer runs until a signal or an error ends it. The status is 0 when all
 * frames were good, 1 after a bad frame or a failed run, and 2 for wrong usage.
 */
#include "ChildProcess.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "output/posix/terminal/PseudoTerminal.h"
#include "protocol/CommandFrames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zel::test {

namespace {

// The 10 in the address is 0x0A, the byte that output processing alters. The test of that effect
// depends on it.
const NetworkOctets kOffice{192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1};
const char* const kRawLine = "line: 9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw";
const char* const kCookedLine = "line: 19200 baud, 8 data bits, no parity, 2 stop bits, no XON/XOFF, output processing on";

// What a sender of ZEL frames applies: 9600 8N1, XON/XOFF on output, raw.
void Raw9600(termios& attributes)
{
    // Must come before IXON is set, because cfmakeraw clears that flag.
    cfmakeraw(&attributes);
    cfsetspeed(&attributes, B9600);
    attributes.c_iflag |= IXON;
}

// A sender that forgot the line discipline and leaves output processing
// on. (A pseudo-terminal keeps 8 data bits and no parity whatever is set.)
void Cooked19200TwoStopBits(termios& attributes)
{
    // The output processing flag is left as found: on for a fresh port, but off once Raw9600 has
    // been applied to it.
    cfsetspeed(&attributes, B19200);
    attributes.c_cflag |= CSTOPB;
    attributes.c_iflag &= ~tcflag_t{IXON};
}

// Opens the port as a sender does, applies its settings, writes, closes.
void Send(const std::string& port, void (*configure)(termios&), std::initializer_list<CommandFrame> frames)
{
    // O_NOCTTY keeps the port from becoming the test's controlling terminal.
    const int fd = open(port.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // A failed ASSERT leaves just this function; the calling test goes on and then misses the
    // reports.
    ASSERT_GE(fd, 0) << port;
    termios attributes{};
    ASSERT_EQ(tcgetattr(fd, &attributes), 0);
    configure(attributes);
    // Output processing acts on bytes as they are written, so the settings must be in place before
    // the first write.
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &attributes), 0);
    for (const CommandFrame& frame : frames)
        EXPECT_EQ(write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    close(fd);
}

// Works on its own copy of the frame. offset counts from 0 and must lie inside the frame.
CommandFrame Corrupted(CommandFrame frame, std::size_t offset, std::uint8_t value)
{
    frame[offset] = value;
    return frame;
}

class VirtualPrinterProgram : public ::testing::Test {
protected:
    // Starts the printer with a link to its port and reads the port's path.
    void Start(std::vector<std::string> options)
    {
        // The program name has to come first as argv[0]. For {"--count", "5"} the result is
        // zel-virtual-printer --link PATH --count 5.
        options.insert(options.begin(), {"zel-virtual-printer", "--link", link_});
        // emplace destroys an earlier child first, so a test may call Start repeatedly in a loop.
        printer_.emplace(ZEL_VIRTUAL_PRINTER, options);
        // This line also tells that the printer is ready: the link must exist by the time it
        // arrives.
        const std::optional<std::string> port = printer_->ReadLine();
        ASSERT_TRUE(port) << printer_->Errors();
        ASSERT_EQ(std::filesystem::read_symlink(link_), *port);
    }

    std::vector<std::string> ReadLines(std::size_t count)
    {
        std::vector<std::string> lines;
        // A missing line is replaced by a marker, so the comparison fails and shows where the
        // output stopped.
        for (std::size_t i = 0; i < count; ++i)
            lines.push_back(printer_->ReadLine().value_or("(no line)"));
        return lines;
    }

    // Waits for the exit: the link must be gone and nothing more said.
    int Finish()
    {
        const int status = printer_->Wait();
        EXPECT_EQ(printer_->RemainingOutput(), "");
        // symlink_status looks at the link itself. Following it would report a leftover link with
        // a vanished target as absent.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link_)));
        return status;
    }

    // The order matters: link_ is built from directory_, and destruction in reverse kills the
    // child before the folder is removed.
    TemporaryFolder directory_;
    std::string link_ = (directory_.Path() / "ttyZEL").string();
    std::optional<ChildProcess> printer_;
};

TEST_F(VirtualPrinterProgram, SaysWhatThePrinterDoesWithEachFrame)
{
    // A link left behind by an earlier run is replaced.
    std::filesystem::create_symlink("/dev/pts/no-such-port", link_);
    Start({"--count", "5"});
    Send(link_, Raw9600,
         {MakeDhcpFrame(), MakeStaticAddressFrame(kOffice), MakeOutputTypeFrame(true), MakeOutputTypeFrame(false),
          MakeDisplayFrame()});

    // Six lines for five frames, since the line settings are reported before the first one.
    EXPECT_EQ(ReadLines(6), (std::vector<std::string>{
                                kRawLine, "network: DHCP",
                                "network: static 192.168.0.10 netmask 255.255.255.0 gateway 192.168.0.1",
                                "output type: buzzer", "output type: sound", "display: network information"}));
    EXPECT_EQ(Finish(), 0);
}

TEST_F(VirtualPrinterProgram, WaitsForTheSenderToCloseThePortAfterTheLastFrame)
{
    Start({"--count", "1"});
    const int fd = open(link_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const CommandFrame frame = MakeDisplayFrame();
    ASSERT_EQ(write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    // The first of the two lines describes the settings, which this sender leaves alone, so only
    // the second is compared.
    EXPECT_EQ(ReadLines(2).back(), "display: network information");

    // A sender still waiting for its bytes to drain must not see the line
    // hung up under it, which it would take for a failed send.
    // A hang-up, if it comes, comes at once: watch for it a while.
    pollfd line{fd, 0, 0};
    // With no events requested, poll still reports a hang-up. A result of 0 means that 200 ms
    // passed without one.
    EXPECT_EQ(poll(&line, 1, 200), 0) << "the printer hung up the line after the last frame";
    int queued = -1;
    // Both this call and tcdrain would fail on a line that has been hung up.
    EXPECT_EQ(ioctl(fd, TIOCOUTQ, &queued), 0) << std::strerror(errno);
    EXPECT_EQ(tcdrain(fd), 0) << std::strerror(errno);
    close(fd);
    EXPECT_EQ(Finish(), 0);
}

TEST_F(VirtualPrinterProgram, NamesTheWrongByteOfACorruptedFrameAndFindsTheNextFrame)
{
    Start({"--count", "2"});
    // Byte 5 of the display frame is its command letter, 0x50, so 0x51 spoils the frame at its
    // last byte.
    Send(link_, Raw9600, {Corrupted(MakeDisplayFrame(), 5, 0x51), MakeDhcpFrame()});

    EXPECT_EQ(ReadLines(3), (std::vector<std::string>{
                                kRawLine, "invalid: byte 5 is 0x51, expected 0x50 ('P', display)", "network: DHCP"}));
    // The invalid frame counts towards --count, so two results end the run. It also makes the
    // status 1, although the frame after it was good.
    EXPECT_EQ(Finish(), 1);
}

TEST_F(VirtualPrinterProgram, ReportsTheLineSettingsAgainOnlyWhenTheSenderChangesThem)
{
    Start({"--count", "3"});
    Send(link_, Raw9600, {MakeDisplayFrame()});
    EXPECT_EQ(ReadLines(2), (std::vector<std::string>{kRawLine, "display: network information"}));

    // The port keeps what the first sender set and the second leaves alone: still raw.
    Send(link_, Cooked19200TwoStopBits, {MakeDhcpFrame()});
    // This sender applies the same settings as the one before, so no second settings line may
    // appear among the three lines read next.
    Send(link_, Cooked19200TwoStopBits, {MakeOutputTypeFrame(false)});
    EXPECT_EQ(ReadLines(3), (std::vector<std::string>{"line: 19200 baud, 8 data bits, no parity, 2 stop bits, no XON/XOFF, raw",
                                                      "network: DHCP", "output type: sound"}));
    EXPECT_EQ(Finish(), 0);
}

TEST_F(VirtualPrinterProgram, ShowsAFrameAlteredByOutputProcessing)
{
    // Output processing turns the address's 0x0A into 0D 0A, moving the
    // frame's tail by one byte.
    Start({"--count", "2"});
    // The address starts at byte 6, so its 0x0A is byte 9 and all that follows moves up by one.
    // The last gateway octet, 0x01, lands on byte 18, where ESC is due. That 0x01 is then tried as
    // the start of a frame, and the ESC behind it fails as byte 1.
    Send(link_, Cooked19200TwoStopBits, {MakeStaticAddressFrame(kOffice)});

    EXPECT_EQ(ReadLines(3),
              (std::vector<std::string>{
                  kCookedLine,
                  "invalid: byte 18 is 0x01, expected 0x1B (ESC)",
                  "invalid: byte 1 is 0x1B, expected 0x03 (count), 0x04 (count) or 0x11 (count)"}));
    // The single frame sent gives two invalid results, which is enough to reach --count 2.
    EXPECT_EQ(Finish(), 1);
}

TEST_F(VirtualPrinterProgram, GivesUpOnAFrameThatStaysCutShort)
{
    Start({"--count", "2"});
    const CommandFrame dhcp = MakeDhcpFrame();
    // Bytes 0 to 2 are sent and the port is closed. The report must come without a signal or
    // further input.
    Send(link_, Raw9600, {CommandFrame(dhcp.begin(), dhcp.begin() + 3)});
    EXPECT_EQ(ReadLines(2), (std::vector<std::string>{
                                kRawLine, "incomplete: frame ends after 3 bytes, expected 0x1B (ESC) at byte 3"}));

    // Sent whole, the frame must decode from its own first byte and not be joined to the three old
    // ones. The run still ends with 1 because of the incomplete frame.
    Send(link_, Raw9600, {dhcp});
    EXPECT_EQ(ReadLines(1), std::vector<std::string>{"network: DHCP"});
    EXPECT_EQ(Finish(), 1);
}

TEST_F(VirtualPrinterProgram, EndsCleanlyOnAStopSignal)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Start({});
        Send(link_, Raw9600, {MakeDisplayFrame()});
        // Reading the report before sending the signal makes sure that the frame has been handled
        // by then.
        EXPECT_EQ(ReadLines(2), (std::vector<std::string>{kRawLine, "display: network information"}));
        printer_->Signal(signal);
        EXPECT_EQ(Finish(), 0);
    }
}

// Any signal that would end it: a link left behind names a pty number that
// the next terminal gets.
TEST_F(VirtualPrinterProgram, RemovesItsLinkOnEveryCatchableSignal)
{
    // SIGKILL and SIGSTOP are left out because no program can catch them.
    for (const int signal : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO, SIGPWR,
                             SIGSTKFLT, SIGSYS, SIGTRAP, SIGABRT, SIGBUS, SIGSEGV, SIGRTMIN, SIGRTMAX}) {
        SCOPED_TRACE(strsignal(signal));
        Start({});
        printer_->Signal(signal);
        // Wait returns -1 for a child that died of a signal, so 0 proves that the printer caught
        // it and exited by itself.
        EXPECT_EQ(Finish(), 0);
    }
}

TEST_F(VirtualPrinterProgram, ReportsAFrameCutShortWhenStopped)
{
    Start({});
    const CommandFrame dhcp = MakeDhcpFrame();
    CommandFrame bytes = MakeDisplayFrame();
    // One complete frame is followed by the first three bytes of another, all in a single write.
    bytes.insert(bytes.end(), dhcp.begin(), dhcp.begin() + 3);
    Send(link_, Raw9600, {bytes});
    EXPECT_EQ(ReadLines(2), (std::vector<std::string>{kRawLine, "display: network information"}));
    printer_->Signal(SIGTERM);
    // The stop signal must flush the unfinished frame into the report before the exit.
    EXPECT_EQ(ReadLines(1),
              std::vector<std::string>{"incomplete: frame ends after 3 bytes, expected 0x1B (ESC) at byte 3"});
    EXPECT_EQ(Finish(), 1);
}

TEST_F(VirtualPrinterProgram, LeavesAloneWhatReplacedItsLink)
{
    Start({});
    // Removes the link and puts a regular file at the same path while the printer is still
    // running.
    std::filesystem::remove(link_);
    std::ofstream(link_) << "someone else's";
    printer_->Signal(SIGTERM);
    // Finish would not do here, since it requires the path to be empty after the exit.
    EXPECT_EQ(printer_->Wait(), 0);
    std::ifstream kept(link_);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's");
}

TEST_F(VirtualPrinterProgram, EndsAndRemovesItsLinkWhenItsReaderGoesAway)
{
    Start({});
    // Once the read end is closed, the printer's next report has nowhere to go and its write
    // fails.
    printer_->CloseOutput();
    Send(link_, Raw9600, {MakeDisplayFrame()});
    // Status 1 rather than -1 shows that the printer handled the failed write instead of dying of
    // SIGPIPE. Finish is not used because it would read the closed stdout.
    EXPECT_EQ(printer_->Wait(), 1);
    EXPECT_NE(printer_->Errors().find("cannot write the report"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link_)));
}

TEST_F(VirtualPrinterProgram, RefusesALinkPathThatIsTaken)
{
    std::string error;
    // Stays open for the whole test, so the link in the second case points to a terminal that is
    // in use.
    const std::optional<PseudoTerminal> anotherPrograms = PseudoTerminal::Open(error);
    ASSERT_TRUE(anotherPrograms) << error;
    const std::filesystem::path file = directory_.Path() / "file";
    std::ofstream(file) << "keep me";
    const struct {
        const char* kind;
        // Puts something at link_ before the printer starts. The refusal is the text that must
        // follow the link's path in the error.
        std::function<void()> take;
        std::string refusal;
    } cases[] = {
        {"a file", [&] { std::ofstream(link_) << "keep me"; }, " exists and is not a symbolic link"},
        {"a link to another program's live pseudo-terminal",
         [&] { std::filesystem::create_symlink(anotherPrograms->SlavePath(), link_); }, " already links to /dev/pts/"},
        {"a link to a file", [&] { std::filesystem::create_symlink(file, link_); }, " already links to "},
        {"a dangling link", [&] { std::filesystem::create_symlink(directory_.Path() / "gone", link_); },
         " already links to " + (directory_.Path() / "gone").string() + ", which does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears what the previous case left. For a link this removes the link and not its target.
        std::filesystem::remove(link_);
        c.take();
        const std::filesystem::file_status before = std::filesystem::symlink_status(link_);
        const bool linked = std::filesystem::is_symlink(before);
        // read_symlink throws for anything but a link, so the target is read only when there is
        // one.
        const std::string targetBefore = linked ? std::filesystem::read_symlink(link_).string() : "";
        ChildProcess printer(ZEL_VIRTUAL_PRINTER, {"zel-virtual-printer", "--link", link_});
        EXPECT_EQ(printer.Wait(), 1);
        EXPECT_EQ(printer.RemainingOutput(), "");
        EXPECT_NE(printer.Errors().find(link_ + c.refusal), std::string::npos) << printer.Errors();
        // Left exactly as it was, and not removed at the exit either.
        ASSERT_EQ(std::filesystem::symlink_status(link_).type(), before.type());
        if (linked) {
            EXPECT_EQ(std::filesystem::read_symlink(link_).string(), targetBefore);
        }
    }
    // Two cases involve content that must survive; this is the file that one of the links pointed
    // to.
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST_F(VirtualPrinterProgram, SecondPrinterLeavesTheFirstOnesLinkAlone)
{
    Start({});
    const std::filesystem::path firstPort = std::filesystem::read_symlink(link_);
    // The first printer still runs, so the link leads to a live terminal when the second asks for
    // the same path.
    ChildProcess second(ZEL_VIRTUAL_PRINTER, {"zel-virtual-printer", "--link", link_});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Errors().find(" already links to " + firstPort.string()), std::string::npos) << second.Errors();
    EXPECT_EQ(std::filesystem::read_symlink(link_), firstPort);

    // A frame sent through the link must still reach the first printer, which shows that the
    // refusal did not disturb it.
    Send(link_, Raw9600, {MakeDisplayFrame()});
    EXPECT_EQ(ReadLines(2)[1], "display: network information");
    printer_->Signal(SIGTERM);
    EXPECT_EQ(Finish(), 0);
}

TEST_F(VirtualPrinterProgram, FailsWhenItCannotSayWhereItsPortIs)
{
    // After the script text, sh takes the next arguments as $0 and $1, here the program and the
    // link path. exec replaces the shell, so Wait sees the printer's own status. Each write to
    // /dev/full fails as if the disk were full.
    ChildProcess printer("/bin/sh", {"sh", "-c", "exec \"$0\" --link \"$1\" >/dev/full", ZEL_VIRTUAL_PRINTER, link_});
    EXPECT_EQ(printer.Wait(), 1);
    EXPECT_NE(printer.Errors().find("cannot write the port's path to standard output"), std::string::npos)
        << printer.Errors();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link_)));
}

// A shell that once ran a backend by hand may still hold DEVICE_URI.
TEST_F(VirtualPrinterProgram, IsNoCupsBackendForADeviceUriInTheEnvironment)
{
    // The variable is passed as an extra entry, so it does reach the child. Here argv[0] is the
    // program's name and not the URI, and the printer must open a port as usual.
    ChildProcess printer(ZEL_VIRTUAL_PRINTER, {"zel-virtual-printer", "--link", link_, "--count", "1"},
                         {"DEVICE_URI=zel-virtual:/"});
    const std::optional<std::string> port = printer.ReadLine();
    ASSERT_TRUE(port) << printer.Errors();
    EXPECT_EQ(std::filesystem::read_symlink(link_), *port);
    Send(link_, Raw9600, {MakeDisplayFrame()});
    // The good frame reaches --count 1, so the printer ends by itself with 0.
    EXPECT_EQ(printer.Wait(), 0) << printer.Errors();
}

TEST(VirtualPrinterUsage, RejectsArgumentsThatMakeNoSense)
{
    // The cases cover an option without its value, a count of zero, trailing letters, a negative
    // count and an unknown option.
    const std::vector<std::string> cases[] = {
        {"--count"}, {"--count", "0"}, {"--count", "3x"}, {"--count", "-1"}, {"--link"}, {"--speed", "9600"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments.back() : ""));
        std::vector<std::string> argv{"zel-virtual-printer"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ChildProcess printer(ZEL_VIRTUAL_PRINTER, argv);
        // Status 2 sets wrong usage apart from the 1 of a run that failed.
        EXPECT_EQ(printer.Wait(), 2);
        EXPECT_EQ(printer.RemainingOutput(), "");
        EXPECT_NE(printer.Errors().find("usage: zel-virtual-printer [--link PATH] [--count N]"), std::string::npos);
    }
}

} // namespace

} // namespace zel::test
