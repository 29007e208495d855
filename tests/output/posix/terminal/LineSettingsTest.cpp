/*
 * Checks how terminal settings are put into words, turned into the printer's line, recognised as
 * that line and read from a descriptor. Most tests work on termios values in memory, built by two
 * helpers: one gives a line fit for sending, the other a line that differs from it in speed,
 * framing and processing flags. PrinterLineSettings and HasPrinterLineSettings are tested against
 * each other, the second having to accept what the first makes and refuse it after one change. The
 * ReadLineSettings tests need real descriptors, taken from a pseudo terminal and a pipe.
 */
#include "output/posix/terminal/LineSettings.h"
#include "output/posix/terminal/PseudoTerminal.h"
#include "output/posix/terminal/UniqueFd.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zel::test {

namespace {

// 9600 8N1, XON/XOFF on output, raw: what a sender applies to a ZEL port.
termios SenderSettings()
{
    termios attributes{};
    cfmakeraw(&attributes);
    cfsetspeed(&attributes, B9600);
    // Has to follow cfmakeraw, which clears IXON along with the other input processing flags.
    attributes.c_iflag |= IXON;
    return attributes;
}

// A line as cooked as it gets: every flag that the printer's line clears
// is set, at another speed, with 7 data bits, parity and 2 stop bits.
termios CookedSettings()
{
    termios attributes{};
    cfsetspeed(&attributes, B38400);
    attributes.c_iflag = IXON | IXANY | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP;
    attributes.c_oflag = OPOST | ONLCR;
    attributes.c_cflag = CS7 | PARENB | PARODD | CSTOPB | CREAD | CLOCAL | HUPCL | CRTSCTS;
    attributes.c_lflag = ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOPRT | ECHOKE | ICANON | ISIG | IEXTEN;
    // Unusual start and stop characters (the usual ones are 0x11 and 0x13), so that a conversion
    // that resets the control characters is noticed.
    attributes.c_cc[VSTART] = 0x05;
    attributes.c_cc[VSTOP] = 0x06;
    return attributes;
}

TEST(DescribeLineSettings, SaysEachSettingInWords)
{
    // Each change starts from SenderSettings, so a row shows what one deviation does to the
    // sentence. The 115200 row alters the output speed and leaves the input speed at 9600, so the
    // baud figure has to come from the output side. PARENB alone reads as even parity, PARODD
    // added makes it odd, and CMSPAR on top of both makes it mark.
    const struct {
        const char* expected;
        void (*change)(termios&);
    } cases[] = {
        {"9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw", [](termios&) {}},
        {"115200 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { cfsetospeed(&t, B115200); }},
        {"9600 baud, 7 data bits, even parity, 2 stop bits, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~tcflag_t{CSIZE}) | CS7 | PARENB | CSTOPB; }},
        {"9600 baud, 5 data bits, odd parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~tcflag_t{CSIZE}) | CS5 | PARENB | PARODD; }},
        {"9600 baud, 6 data bits, mark parity, 1 stop bit, XON/XOFF on output, raw",
         [](termios& t) { t.c_cflag = (t.c_cflag & ~tcflag_t{CSIZE}) | CS6 | PARENB | PARODD | CMSPAR; }},
        {"9600 baud, 8 data bits, no parity, 1 stop bit, no XON/XOFF, raw", [](termios& t) { t.c_iflag &= ~tcflag_t{IXON}; }},
        {"9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output and input (any byte resumes), RTS/CTS, raw",
         [](termios& t) {
             // IXANY shows up as the words "any byte resumes", next to the input flow control that
             // IXOFF adds.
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
        EXPECT_EQ(DescribeLineSettings(attributes), c.expected);
    }
}

TEST(PrinterLineSettings, SetsThePrinterLineAndKeepsTheRest)
{
    const termios cooked = CookedSettings();
    const termios line = PrinterLineSettings(cooked);

    EXPECT_TRUE(HasPrinterLineSettings(line));
    // IXOFF and CRTSCTS survive from the cooked line, hence "and input" and "RTS/CTS". IXANY was
    // set there too but is cleared, so "any byte resumes" is absent.
    EXPECT_EQ(DescribeLineSettings(line),
              "9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output and input, RTS/CTS, raw");
    // The bits column selects the flags a row judges and expected gives their required state: IXON
    // | IXANY with IXON means that IXON is set and IXANY clear. PARODD and ONLCR are outside the
    // masks, as they matter only while PARENB and OPOST are on.
    const struct {
        const char* name;
        tcflag_t flags;
        tcflag_t bits;
        tcflag_t expected;
    } words[] = {
        {"IXON only resumes on XON", line.c_iflag, IXON | IXANY, IXON},
        {"no CR/NL translation or stripping", line.c_iflag, ICRNL | INLCR | IGNCR | ISTRIP, 0},
        {"no output processing", line.c_oflag, OPOST, 0},
        {"no echo", line.c_lflag, ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOPRT | ECHOKE, 0},
        {"no line editing, signals or extensions", line.c_lflag, ICANON | ISIG | IEXTEN, 0},
        {"8 data bits, no parity, 1 stop bit", line.c_cflag, CSIZE | PARENB | CSTOPB, CS8},
        {"input flow control kept", line.c_iflag, IXOFF, IXOFF},
        {"modem lines and handshake kept", line.c_cflag, CREAD | CLOCAL | HUPCL | CRTSCTS, CREAD | CLOCAL | HUPCL | CRTSCTS},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.flags & w.bits, w.expected);
    }
    // The cooked line's own characters must come through unchanged.
    EXPECT_EQ(line.c_cc[VSTART], 0x05);
    EXPECT_EQ(line.c_cc[VSTOP], 0x06);
}

TEST(HasPrinterLineSettings, FindsEverySettingThatWasNotApplied)
{
    // tcsetattr may report success when just some of the requested changes took hold, so a single
    // setting left undone must be enough for a refusal. The two speeds have separate rows because
    // termios stores them separately.
    const struct {
        const char* name;
        void (*undo)(termios&);
    } cases[] = {
        {"input speed", [](termios& t) { cfsetispeed(&t, B19200); }},
        {"output speed", [](termios& t) { cfsetospeed(&t, B19200); }},
        {"7 data bits", [](termios& t) { t.c_cflag = (t.c_cflag & ~tcflag_t{CSIZE}) | CS7; }},
        {"parity", [](termios& t) { t.c_cflag |= PARENB; }},
        {"2 stop bits", [](termios& t) { t.c_cflag |= CSTOPB; }},
        {"no XON/XOFF", [](termios& t) { t.c_iflag &= ~tcflag_t{IXON}; }},
        {"any byte resumes", [](termios& t) { t.c_iflag |= IXANY; }},
        {"CR to NL", [](termios& t) { t.c_iflag |= ICRNL; }},
        {"NL to CR", [](termios& t) { t.c_iflag |= INLCR; }},
        {"CR ignored", [](termios& t) { t.c_iflag |= IGNCR; }},
        {"eighth bit stripped", [](termios& t) { t.c_iflag |= ISTRIP; }},
        {"output processing", [](termios& t) { t.c_oflag |= OPOST; }},
        {"echo", [](termios& t) { t.c_lflag |= ECHO; }},
        {"echo of newlines", [](termios& t) { t.c_lflag |= ECHONL; }},
        {"line editing", [](termios& t) { t.c_lflag |= ICANON; }},
        {"signals", [](termios& t) { t.c_lflag |= ISIG; }},
        {"extended input processing", [](termios& t) { t.c_lflag |= IEXTEN; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so the change undone below is the line's one deviation.
        termios line = PrinterLineSettings(CookedSettings());
        // Without this check, a line that was refused from the start would let the expectation
        // below pass for the wrong reason.
        ASSERT_TRUE(HasPrinterLineSettings(line));
        c.undo(line);
        EXPECT_FALSE(HasPrinterLineSettings(line));
    }
}

TEST(ReadLineSettings, ReadsAFreshPseudoTerminalAsItIs)
{
    std::string error;
    const std::optional<PseudoTerminal> terminal = PseudoTerminal::Open(error);
    ASSERT_TRUE(terminal) << error;
    // On Linux a query on the master answers with the slave's settings, so both descriptors must
    // give the same sentence.
    for (const int fd : {terminal->Master(), terminal->Slave()}) {
        SCOPED_TRACE(fd);
        const std::optional<termios> settings = ReadLineSettings(fd);
        ASSERT_TRUE(settings);
        // These are the Linux defaults for a new terminal: 38400 baud with output processing on,
        // which is why it does not yet count as a printer line.
        EXPECT_EQ(DescribeLineSettings(*settings),
                  "38400 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, output processing on");
        EXPECT_FALSE(HasPrinterLineSettings(*settings));
    }
}

TEST(ReadLineSettings, ReadsNothingFromWhatIsNoTerminal)
{
    // Pipe ends are valid descriptors without line settings, whereas -1 is no descriptor at all.
    // Both kinds must give an empty result.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The wrappers take over both ends at once, so they are closed however the test ends.
    const UniqueFd reading(ends[0]);
    const UniqueFd writing(ends[1]);
    for (const int fd : {reading.Get(), writing.Get(), -1}) {
        SCOPED_TRACE(fd);
        EXPECT_FALSE(ReadLineSettings(fd));
    }
}

} // namespace

} // namespace zel::test
