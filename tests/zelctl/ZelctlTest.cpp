/*
 * Runs the zelctl command line in-process and checks its exit code, its two outputs and the bytes
 * that reach a port. Tests go through RunWith unless they need streams of their own, such as a
 * full device, a descriptor or a counting buffer; those call RunZelctl directly. Table tests put
 * each row in a SCOPED_TRACE, so that a failed check names its input. Tests that send open a
 * PrinterPort, pass its SlavePath as the port and then look at ReadSent.
 */
#include "output/posix/terminal/UniqueFd.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/zelctl/ZelctlRun.h"
#include "tools/zelctl/posix/DescriptorInput.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <streambuf>
#include <sstream>
#include <unistd.h>

namespace zel::test {

namespace {

using Args = std::vector<std::string>;

// Brackets keep empty arguments and spaces visible in a trace: {"--printer", ""} becomes
// [--printer][], and no arguments at all give an empty text.
std::string Joined(const Args& args)
{
    std::string text;
    for (const std::string& arg : args)
        text += "[" + arg + "]";
    return text;
}

TEST(Zelctl, FramePrintsTheBytesOfEachCommand)
{
    const struct {
        Args command;
        const char* hex;
    } cases[] = {
        {{"display"}, "01 03 00 1B 1B 50"},
        {{"dhcp"}, "01 04 00 1B 1B 4E 01"},
        {{"buzzer"}, "01 04 00 1B 1B 53 00"},
        {{"sound"}, "01 04 00 1B 1B 53 01"},
        {{"static", "192.168.0.10", "255.255.255.0", "192.168.0.1"},
         "01 11 00 1B 1B 4C C0 A8 00 0A FF FF FF 00 C0 A8 00 01 1B 1B 4E 00"},
        // Addresses that cannot work, forced: the frame as typed all the same.
        {{"--force", "static", "27.27.27.27", "0.0.0.0", "255.255.255.255"},
         "01 11 00 1B 1B 4C 1B 1B 1B 1B 00 00 00 00 FF FF FF FF 1B 1B 4E 00"},
        {{"--force", "static", "007.010.0.000", "255.255.255.0", "10.0.0.1"},
         "01 11 00 1B 1B 4C 07 0A 00 00 FF FF FF 00 0A 00 00 01 1B 1B 4E 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.command));
        Args args{"frame"};
        args.insert(args.end(), c.command.begin(), c.command.end());
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitOk);
        // The whole output is compared, so a trailing space or a second line would fail.
        EXPECT_EQ(run.out, std::string(c.hex) + "\n");
        EXPECT_EQ(run.err, "");
    }
}

// Octets count from 1, and the first bad one is named: in 007.+5.7a.a that is octet 2, although 3
// and 4 are bad too. Three digits with leading zeros pass, four do not, so 007 is accepted and
// 0001 refused. An empty octet, a sign, a space, a hex prefix, a /24 suffix and digits outside
// ASCII are all refused. With three or five parts there is no octet to name, so the message speaks
// of the address as a whole.
TEST(Zelctl, BadStaticAddressNamesTheAddressAndOctet)
{
    const struct {
        Args addresses;
        const char* message;
    } cases[] = {
        {{"192.168.0.256", "255.255.255.0", "192.168.0.1"},
         "zelctl: IP address \"192.168.0.256\" octet 4: Please input range(0-255)\n"},
        {{"192.168.0.10", "255.255.255.0", "192.168..1"},
         "zelctl: gateway \"192.168..1\" octet 3: Please input range(0-255)\n"},
        {{"192.168.0.10", "-1.255.255.0", "192.168.0.1"},
         "zelctl: netmask \"-1.255.255.0\" octet 1: Please input range(0-255)\n"},
        {{"a.b.c.d", "255.255.255.0", "10.0.0.1"}, "zelctl: IP address \"a.b.c.d\" octet 1: Please input range(0-255)\n"},
        {{"0xC0.0xA8.1.1", "255.255.255.0", "10.0.0.1"},
         "zelctl: IP address \"0xC0.0xA8.1.1\" octet 1: Please input range(0-255)\n"},
        {{"1.2.3.4/24", "255.255.255.0", "10.0.0.1"},
         "zelctl: IP address \"1.2.3.4/24\" octet 4: Please input range(0-255)\n"},
        {{"0001.2.3.4", "255.255.255.0", "10.0.0.1"},
         "zelctl: IP address \"0001.2.3.4\" octet 1: Please input range(0-255)\n"},
        {{"192.168.0.10", "255.255.255.0", "007.+5.7a.a"},
         "zelctl: gateway \"007.+5.7a.a\" octet 2: Please input range(0-255)\n"},
        {{"192.168.0.10", "255.255. 255.0", "10.0.0.1"},
         "zelctl: netmask \"255.255. 255.0\" octet 3: Please input range(0-255)\n"},
        {{"192.168.0.10", "\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x95.255.255.0", "10.0.0.1"},
         "zelctl: netmask \"\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x95.255.255.0\" octet 1: Please input range(0-255)\n"},
        {{"192.168.0", "255.255.255.0", "192.168.0.1"},
         "zelctl: IP address \"192.168.0\" is not four numbers separated by dots\n"},
        {{"192.168.0.10", "255.255.255.0.0", "192.168.0.1"},
         "zelctl: netmask \"255.255.255.0.0\" is not four numbers separated by dots\n"},
        {{"192.168.0.10", "255.255.255.0"}, "zelctl: static needs three addresses: IP NETMASK GATEWAY\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.addresses));
        Args args{"frame", "static"};
        args.insert(args.end(), c.addresses.begin(), c.addresses.end());
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitUsage);
        EXPECT_EQ(run.out, "");
        // Only the start is compared, which leaves open what follows the message.
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    }
}

// Ends both refusals; the text before it says whether no frame was made or nothing was sent.
constexpr char kRefusedHint[] = ": correct the addresses, or give --force to use them as typed.\n";

TEST(Zelctl, AnAddressThatMayNotWorkIsRefusedNamingEachFinding)
{
    const struct {
        Args addresses;
        std::string findings;
    } cases[] = {
        {{"192.168.0.10", "255.0.255.0", "10.0.0.1"},
         "zelctl: The netmask 255.0.255.0 is not a netmask: its bits must be ones followed by zeros, as in "
         "255.255.255.0.\n"},
        {{"192.168.0.10", "255.255.255.0", "192.168.1.1"},
         "zelctl: The gateway 192.168.1.1 is not in the printer's network 192.168.0.0/24; the printer could not reach "
         "it.\n"},
        {{"127.0.0.1", "255.255.255.255", "127.0.0.1"},
         "zelctl: The IP address 127.0.0.1 is a loopback address (127.x.x.x), which never reaches a network.\n"
         "zelctl: The netmask 255.255.255.255 leaves no other device in the printer's network; the printer could "
         "reach none.\n"
         "zelctl: The gateway 127.0.0.1 is the printer's own IP address; the gateway must be another device in its "
         "network.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.addresses));
        Args frame{"frame", "static"};
        frame.insert(frame.end(), c.addresses.begin(), c.addresses.end());
        const ZelctlRun made = RunWith(frame);
        EXPECT_EQ(made.exitCode, kExitUsage);
        EXPECT_EQ(made.out, "");
        // The comparison is exact, so no usage text may follow, although the exit code is
        // kExitUsage.
        EXPECT_EQ(made.err, c.findings + "zelctl: no frame was made" + kRefusedHint);

        // A new port for each row, so that bytes from one row cannot show up in the next.
        PrinterPort line;
        Args send{"--port", line.SlavePath(), "static"};
        send.insert(send.end(), c.addresses.begin(), c.addresses.end());
        const ZelctlRun sent = RunWith(send);
        EXPECT_EQ(sent.exitCode, kExitUsage);
        EXPECT_EQ(sent.out, "");
        EXPECT_EQ(sent.err, c.findings + "zelctl: nothing was sent" + kRefusedHint);
        // The exit code and message alone would not show that the refusal came before the first
        // byte was written.
        EXPECT_TRUE(line.ReadSent().empty());
    }
}

// --force goes anywhere before COMMAND.
TEST(Zelctl, ForceSendsAnAddressThatMayNotWorkAsTyped)
{
    const CommandFrame typed = MakeStaticAddressFrame({192, 168, 0, 255, 255, 255, 255, 0, 192, 168, 0, 1});
    PrinterPort line;
    const Args cases[] = {
        {"--force", "--port", line.SlavePath(), "static", "192.168.0.255", "255.255.255.0", "192.168.0.1"},
        {"--port", line.SlavePath(), "--force", "static", "192.168.0.255", "255.255.255.0", "192.168.0.1"},
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(Joined(args));
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        EXPECT_EQ(run.err, "");
        // Both rows share one port. The check holds for the second only if ReadSent returns just
        // the bytes sent since the last call.
        EXPECT_EQ(line.ReadSent(), typed);
    }
    // With frame, COMMAND is the word after it, so --force may stand on either side of "frame" but
    // not after "static".
    for (const Args& args : {Args{"--force", "frame", "static", "192.168.0.255", "255.255.255.0", "192.168.0.1"},
                             Args{"frame", "--force", "static", "192.168.0.255", "255.255.255.0", "192.168.0.1"}}) {
        SCOPED_TRACE(Joined(args));
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        EXPECT_EQ(run.out, "01 11 00 1B 1B 4C C0 A8 00 FF FF FF FF 00 C0 A8 00 01 1B 1B 4E 00\n");
    }
}

// The empty row shows that args leaves out the program name: no arguments at all is itself a usage
// error. An empty printer name, or a port without a command, counts as one too.
TEST(Zelctl, UsageErrorsShowTheUsage)
{
    const Args cases[] = {
        {}, {"bogus"}, {"frame"}, {"frame", "beep"}, {"frame", "display", "now"}, {"--port"},
        {"--port", "/dev/null"}, {"--printer", ""}, {"--printer", "Zel", "dhcp", "again"}, {"list", "all"},
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(Joined(args));
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("zelctl: ")) << run.err;
        EXPECT_NE(run.err.find("usage: zelctl"), std::string::npos);
    }
}

// The rows whose text stops at a colon check only which option is blamed and what it came after.
// OptionAfterTheCommandSaysWhatToDoInstead checks the advice that follows the colon.
TEST(Zelctl, MixedOptionsGetOneUsageError)
{
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--port", "/dev/null", "--printer", "Zel", "dhcp"}, "zelctl: \"--printer\" cannot come after --port: "},
        {{"--printer", "Zel", "dhcp", "--port", "/dev/null"}, "zelctl: \"--port\" cannot come after --printer: "},
        {{"frame", "--", "dhcp"}, "zelctl: \"--\" cannot come after frame: "},
        {{"list", "--help"}, "zelctl: \"--help\" cannot come after list: "},
        {{"--version", "extra"}, "zelctl: --version takes no arguments, not \"extra\"\n"},
        {{"help", "me"}, "zelctl: help takes no arguments, not \"me\"\n"},
        {{"-h", "list"}, "zelctl: -h takes no arguments, not \"list\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const ZelctlRun run = RunWith(c.args);
        EXPECT_EQ(run.exitCode, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
        // One error, then the usage once.
        EXPECT_EQ(run.err.find("zelctl: ", 1), std::string::npos) << run.err;
        // The first and the last match agree, so the usage is not repeated.
        EXPECT_EQ(run.err.find("usage: zelctl"), run.err.rfind("usage: zelctl")) << run.err;
    }
}

// On Linux, /dev/full opens normally but fails each write for lack of space. A short line first
// stays in the ofstream's buffer, so the failure shows only on a flush. RunZelctl must therefore
// flush and check its output before it picks an exit code.
TEST(Zelctl, OutputThatCannotBeWrittenFails)
{
    const Args cases[] = {{"frame", "dhcp"}, {"--help"}, {"--version"}, {"decode", "01 04 00 1B 1B 4E 01"}};
    for (const Args& args : cases) {
        SCOPED_TRACE(Joined(args));
        std::ofstream full("/dev/full");
        ASSERT_TRUE(full.is_open());
        std::istringstream in;
        std::ostringstream err;
        // RunWith would supply a string stream, which has no such failure, so the streams are
        // passed here directly.
        EXPECT_EQ(RunZelctl(args, in, full, err), kExitFailure);
        EXPECT_EQ(err.str(), "zelctl: cannot write to standard output\n");
    }
}

// A script that saw a failure would send the frame again.
TEST(Zelctl, SendThatCannotSaySoOnStandardOutputStillCountsAsSent)
{
    PrinterPort line;
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::istringstream in;
    std::ostringstream err;
    // The stream fails as in the test above, but the exit code differs: the frame is already out,
    // so the trouble is only told on standard error.
    EXPECT_EQ(RunZelctl(Args{"--port", line.SlavePath(), "display"}, in, full, err), kExitOk);
    EXPECT_EQ(err.str(), "zelctl: the frame was sent, but this could not be said on standard output\n");
    EXPECT_EQ(line.ReadSent(), MakeDisplayFrame());
}

// The advice depends on both the option and the command. --force after frame is merely misplaced,
// while after list it does not apply at all. In "--force decode 01" it stands in the right place
// but decode does not take it, so that message differs again.
TEST(Zelctl, OptionAfterTheCommandSaysWhatToDoInstead)
{
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"frame", "--help"}, "zelctl: \"--help\" cannot come after frame: it is a command of its own; run \"zelctl "
                              "--help\" alone\n"},
        {{"--port", "/dev/null", "display", "-h"},
         "zelctl: \"-h\" cannot come after --port: it is a command of its own; run \"zelctl -h\" alone\n"},
        {{"list", "--version"},
         "zelctl: \"--version\" cannot come after list: it is a command of its own; run \"zelctl --version\" "
         "alone\n"},
        {{"frame", "--", "dhcp"}, "zelctl: \"--\" cannot come after frame: zelctl has no such option\n"},
        {{"--printer", "Zel", "--port", "/dev/null"}, "zelctl: \"--port\" cannot come after --printer: give at most "
                                                     "one of --port NAME and --printer NAME, before COMMAND\n"},
        {{"frame", "static", "1.2.3.4", "255.0.0.0", "0.0.0.0", "--force"},
         "zelctl: \"--force\" cannot come after frame: give it before COMMAND\n"},
        {{"list", "--force"}, "zelctl: \"--force\" cannot come after list: it goes with frame, --port or --printer\n"},
        {{"--force", "decode", "01"}, "zelctl: --force goes with frame, --port or --printer, before COMMAND\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const ZelctlRun run = RunWith(c.args);
        EXPECT_EQ(run.exitCode, kExitUsage);
        // The usage must follow the error directly, with no second message between them.
        EXPECT_TRUE(run.err.starts_with(std::string(c.error) + "usage: zelctl")) << run.err;
    }
}

// Printed raw, this name would set a terminal's title and split the error over two lines. The
// expected text shows ESC as \x1B, BEL as \a and the line break as \n, each as visible characters.
TEST(Zelctl, NamesFromOutsideArePrintedWithTheirControlCharactersEscaped)
{
    const ZelctlRun run = RunWith({"--port", "/dev/no\x1B]0;owned\x07\nport", "display"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_TRUE(run.err.starts_with("zelctl: There is no port \"/dev/no\\x1B]0;owned\\a\\nport\"")) << run.err;
    // The name may be repeated later in the message, so the whole text is searched for raw control
    // characters.
    EXPECT_EQ(run.err.find_first_of("\x1B\x07"), std::string::npos);
    // The only line break is the final one, so the error stays a single line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
}

// ZEL_VERSION is a string literal that the preprocessor puts in place, so the neighbouring
// literals join with it into one.
TEST(Zelctl, HelpAndVersionGoToStandardOutputAsWholeLines)
{
    const struct {
        Args args;
        std::string start;
    } cases[] = {
        {{"--help"}, "usage: zelctl list\n"},
        {{"-h"}, "usage: zelctl list\n"},
        {{"help"}, "usage: zelctl list\n"},
        {{"--version"}, "zelctl " ZEL_VERSION "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const ZelctlRun run = RunWith(c.args);
        EXPECT_EQ(run.exitCode, kExitOk);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with(c.start)) << run.out;
        EXPECT_TRUE(run.out.ends_with("\n")) << run.out;
    }
    // The table checks only the start and the end; this shows that nothing stands between them for
    // --version.
    EXPECT_EQ(RunWith({"--version"}).out, "zelctl " ZEL_VERSION "\n");
}

// Frames are found from the bytes alone, not from where arguments or lines end. The arguments mix
// single bytes, a run of four (1B1B4E01), 0x prefixes and lower case, yet give the same two frames
// as the two lines of input.
TEST(Zelctl, DecodeDescribesFramesFromArgumentsOrInput)
{
    const std::string expected = "network: DHCP\noutput type: buzzer\n";
    const ZelctlRun fromArgs = RunWith({"decode", "01", "04", "00", "1B1B4E01", "0x01", "0x04", "00", "1b", "1b", "53", "00"});
    const ZelctlRun fromInput = RunWith({"decode"}, "01 04 00 1B 1B 4E 01\n01 04 00 1B 1B 53 00\n");
    for (const ZelctlRun& run : {fromArgs, fromInput}) {
        EXPECT_EQ(run.exitCode, kExitOk) << run.err;
        EXPECT_EQ(run.out, expected);
    }
}

// Byte numbers start at 0, so the bad 51 of a six-byte frame is byte 5, and after a valid six-byte
// frame it is byte 11. When the input ends after ten bytes, the missing one is byte 10. In "01 03
// zz" the unreadable word is reported first, ahead of the frame it interrupts. Odd digit counts
// and a bare 0x are not hex bytes.
TEST(Zelctl, DecodeRefusesWhatIsNoFrame)
{
    const struct {
        const char* input;
        const char* error;
    } cases[] = {
        {"01 03 00 1B 1B 51", "zelctl: invalid frame: byte 5"},
        // Counted from the start of the input, not from the second frame.
        {"01 03 00 1B 1B 50 01 03 00 1B 1B 51", "zelctl: invalid frame: byte 11 is 0x51"},
        {"01 03 00 1B 1B 50 01 03 00 1B", "zelctl: invalid frame: frame ends after 4 bytes, expected 0x1B (ESC) at byte 10"},
        {"01 03 zz", "zelctl: \"zz\" is not hex bytes"},
        {"0x01 0x", "zelctl: \"0x\" is not hex bytes"},
        {"01 03 00 1B", "zelctl: invalid frame: frame ends after 4 bytes"},
        {"zz", "zelctl: \"zz\" is not hex bytes"},
        {"011", "zelctl: \"011\" is not hex bytes"},
        {"", "zelctl: no bytes to decode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ZelctlRun run = RunWith({"decode"}, c.input);
        // Bad data gives kExitFailure, not kExitUsage, since the command line itself was correct.
        // Standard output is not checked: two of the inputs begin with a valid frame.
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    }
}

TEST(Zelctl, DecodeSaysWhyItsInputCannotBeRead)
{
    TemporaryFolder folder;
    // Opening a directory for reading succeeds and only read fails, with EISDIR, so the error
    // arises while decoding.
    const UniqueFd opened(open(folder.Path().c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_GE(opened.Get(), 0);
    // A plain istream keeps only error flags. The reason in the expected message has to come by
    // way of this buffer.
    DescriptorInput input(opened.Get());
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunZelctl(Args{"decode"}, in, out, err), kExitFailure);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "zelctl: cannot read standard input: Is a directory. Give the hex bytes on standard input "
                         "from a file or pipe, or as arguments.\n");
}

// The 21 characters fit in the pipe's buffer, so one thread can write them all before anything
// reads.
TEST(Zelctl, DecodeReadsADescriptorToItsEnd)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    UniqueFd readEnd(ends[0]);
    {
        // The write end must close before decoding starts. While it is open, a read on the emptied
        // pipe waits for more instead of reporting the end.
        const UniqueFd writeEnd(ends[1]);
        const std::string hex = "01 04 00 1B 1B 4E 01\n";
        ASSERT_EQ(write(writeEnd.Get(), hex.data(), hex.size()), static_cast<ssize_t>(hex.size()));
    }
    DescriptorInput input(readEnd.Get());
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunZelctl(Args{"decode"}, in, out, err), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "network: DHCP\n");
}

// Input made as it is read: "01 " count times, remembering how much of
// it has been handed out.
class RepeatedInput : public std::streambuf {
public:
    explicit RepeatedInput(std::size_t count) : left_(count) {}
    std::size_t HandedOut() const { return handedOut_; }

private:
    // Called when the chunk is used up; it refills the chunk and returns its first character
    // without consuming it.
    int_type underflow() override
    {
        if (left_ == 0)
            return traits_type::eof();
        // At most 1024 words fit in the chunk. For 200,000 words that makes 195 full chunks and a
        // last one of 320.
        const std::size_t words = std::min(left_, sizeof chunk_ / 3);
        for (std::size_t i = 0; i < words; ++i)
            std::memcpy(chunk_ + 3 * i, "01 ", 3);
        left_ -= words;
        // Counts a whole chunk as soon as it is offered, so the figure can run up to 3072
        // characters ahead of what was consumed.
        handedOut_ += 3 * words;
        setg(chunk_, chunk_, chunk_ + 3 * words);
        return traits_type::to_int_type(chunk_[0]);
    }

    // A multiple of three, so no word is split between two chunks.
    char chunk_[3 * 1024];
    std::size_t left_;
    std::size_t handedOut_ = 0;
};

// Keeps of its lines only their number, the first and the last, and how much
// input had been handed out when the first was written.
class CountedLines : public std::streambuf {
public:
    // Keeps a reference, so the input must outlive this buffer.
    explicit CountedLines(const RepeatedInput& input) : input_(input) {}
    std::size_t lines = 0;
    std::string first;
    std::string last;
    std::size_t inputAtFirstLine = 0;

private:
    // No put area is ever set, so each character written arrives here one at a time. Text without
    // a closing line break stays in current_ and is not counted.
    int_type overflow(int_type c) override
    {
        if (c == '\n') {
            if (++lines == 1) {
                first = current_;
                // Taken at the moment the line break arrives, which is what shows whether reading
                // was still going on.
                inputAtFirstLine = input_.HandedOut();
            }
            last = current_;
            current_.clear();
        } else {
            current_ += traits_type::to_char_type(c);
        }
        // A value other than eof tells the stream that the character was taken.
        return c;
    }

    const RepeatedInput& input_;
    std::string current_;
};

// Decoding must report as it goes instead of collecting its input first. Reading everything before
// the first error would put inputAtFirstLine at 600,000, far above the limit of 120,000.
TEST(Zelctl, DecodeSaysWhatItReadsWhileStillReading)
{
    constexpr std::size_t kBytes = 200'000;
    RepeatedInput input(kBytes);
    CountedLines errors(input);
    std::istream in(&input);
    std::ostream err(&errors);
    std::ostringstream out;
    EXPECT_EQ(RunZelctl(Args{"decode"}, in, out, err), kExitFailure);

    // Each 01 starts a frame that the next 01 breaks; the last one is cut short.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(errors.lines, kBytes);
    EXPECT_EQ(errors.first, "zelctl: invalid frame: byte 1 is 0x01, expected 0x03 (count), 0x04 (count) or 0x11 (count)");
    // Bytes count from 0, so the last 01 is byte 199999 and the one missing after it is byte
    // 200000.
    EXPECT_TRUE(errors.last.ends_with(" at byte 200000")) << errors.last;
    // The first result came out before a fifth of the 600 kB of input was read.
    EXPECT_LT(errors.inputAtFirstLine, 3 * kBytes / 5);
}

// The bytes are written out instead of taken from MakeStaticAddressFrame, so the check does not
// depend on it. The address ends in 10, which is 0x0A: a terminal that translates line breaks on
// output would send it as 0x0D 0x0A, and the comparison would fail.
TEST(Zelctl, SendToAPortArrivesUnchanged)
{
    PrinterPort line;
    const ZelctlRun run = RunWith({"--port", line.SlavePath(), "static", "192.168.0.10", "255.255.255.0", "192.168.0.1"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, "sent network: static 192.168.0.10 netmask 255.255.255.0 gateway 192.168.0.1 (22 bytes) to " +
                           line.SlavePath() + "\n");
    const std::vector<std::uint8_t> expected = {0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0xC0, 0xA8, 0x00, 0x0A, 0xFF,
                                                0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01, 0x1B, 0x1B, 0x4E, 0x00};
    EXPECT_EQ(line.ReadSent(), expected);
}

// The arguments are in order and only the port is absent, so this is kExitFailure and not
// kExitUsage. The message must also point to "zelctl list".
TEST(Zelctl, FailedSendSaysWhatToDo)
{
    const ZelctlRun run = RunWith({"--port", "/dev/no-such-port", "display"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("zelctl: There is no port \"/dev/no-such-port\"")) << run.err;
    EXPECT_NE(run.err.find("zelctl list"), std::string::npos);
}

} // namespace

} // namespace zel::test
