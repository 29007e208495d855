/*
 * Checks the wording for terminal settings, first on termios values built in memory and then on
 * real descriptors. Each table row alters a fresh copy of the sender's settings, so rows do not
 * affect each other.
 */
#include "tools/zel-virtual-printer/LineSettings.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace {

// 9600 8N1, XON/XOFF on output, raw: what a sender applies to a ZEL port.
termios SenderSettings()
{
    termios attributes{};
    cfmakeraw(&attributes);
    cfsetspeed(&attributes, B9600);
    // cfmakeraw clears IXON, so the flag has to be set after that call.
    attributes.c_iflag |= IXON;
    return attributes;
}

TEST(LineSettings, DescribesEachSettingInWords)
{
    // Character sizes share the CSIZE bits, so these are cleared first; CS7 added to CS8 would
    // still read as CS8. PARENB alone means even parity, PARODD makes it odd, and CMSPAR together
    // with PARODD makes it mark. The speed row changes the output speed alone, and the text must
    // follow it.
    const struct {
        const char* expected;
        void (*change)(termios&);
    } cases[] = {
        {"9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw", [](termios&) {}},
        {"115200 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { cfsetospeed(&t, B115200); }},
        {"9600 baud, 7 data bits, even parity, 2 stop bits, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB; }},
        {"9600 baud, 5 data bits, odd parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~CSIZE) | CS5 | PARENB | PARODD; }},
        {"9600 baud, 6 data bits, mark parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~CSIZE) | CS6 | PARENB | PARODD | CMSPAR; }},
        {"9600 baud, 8 data bits, no parity, 1 stop bit, no XON/XOFF, raw", [](termios& t) { t.c_iflag &= ~IXON; }},
        {"9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output and input (any byte resumes), RTS/CTS, raw",
         [](termios& t) {
             t.c_iflag |= IXOFF | IXANY;
             t.c_cflag |= CRTSCTS;
         }},
        {"9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, output processing on",
         [](termios& t) { t.c_oflag |= OPOST; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        termios attributes = SenderSettings();
        c.change(attributes);
        EXPECT_EQ(LineSettings(attributes).Describe(), c.expected);
    }
}

TEST(LineSettings, ReadsAFreshTerminalAsItIs)
{
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // On Linux the master side gives the settings of the slave, here the defaults of a new
    // pseudo-terminal.
    const std::optional<LineSettings> settings = LineSettings::Read(master);
    close(master);
    close(slave);
    // Asserted after both ends are closed, so a failure does not leak them.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Describe(), "38400 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, output processing on");
}

// A pipe is a valid descriptor but has no terminal settings, so Read must return an empty
// optional.
TEST(LineSettings, ReadsNothingFromWhatIsNoTerminal)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_FALSE(LineSettings::Read(ends[0]));
    close(ends[0]);
    close(ends[1]);
}

} // namespace
