#include "tests/fixtures/PrinterPort.h"
#include "tests/zelctl/ZelctlRun.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

using Args = std::vector<std::string>;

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
        {{"static", "27.27.27.27", "0.0.0.0", "255.255.255.255"},
         "01 11 00 1B 1B 4C 1B 1B 1B 1B 00 00 00 00 FF FF FF FF 1B 1B 4E 00"},
        // The window's rules: leading digits count, a text without digits is 0.
        {{"static", "007.+5.7a.a", "255.255.255.0", "10.0.0.1"},
         "01 11 00 1B 1B 4C 07 05 07 00 FF FF FF 00 0A 00 00 01 1B 1B 4E 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.command));
        Args args{"frame"};
        args.insert(args.end(), c.command.begin(), c.command.end());
        const ZelctlRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, kExitOk);
        EXPECT_EQ(run.out, std::string(c.hex) + "\n");
        EXPECT_EQ(run.err, "");
    }
}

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
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    }
}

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
    EXPECT_EQ(RunWith({"--version"}).out, "zelctl " ZEL_VERSION "\n");
}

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

TEST(Zelctl, DecodeRefusesWhatIsNoFrame)
{
    const struct {
        const char* input;
        const char* error;
    } cases[] = {
        {"01 03 00 1B 1B 51", "zelctl: invalid frame: byte 5"},
        {"01 03 00 1B", "zelctl: invalid frame: frame ends after 4 bytes"},
        {"zz", "zelctl: \"zz\" is not hex bytes"},
        {"011", "zelctl: \"011\" is not hex bytes"},
        {"", "zelctl: no bytes to decode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ZelctlRun run = RunWith({"decode"}, c.input);
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    }
}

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
