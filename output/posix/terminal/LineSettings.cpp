/*
 * Turns a terminal's termios into the printer's line, checks it and puts it into words.
 * PrinterLineSettings and HasPrinterLineSettings work from the same masks: one clears the masked
 * bits and sets the wanted ones, the other compares just those bits, so a flag outside the masks
 * is neither changed nor checked. Nothing here applies settings to a terminal; a caller has to do
 * that and read them back for the check. DescribeLineSettings joins the phrases of the small
 * helpers, which share no state.
 */
#include "output/posix/terminal/LineSettings.h"

#include <utility>

namespace zel {

namespace {

// The bits of each flag word that the printer's line sets or clears.
constexpr tcflag_t kInputBits = IXON | IXANY | ICRNL | INLCR | IGNCR | ISTRIP;
constexpr tcflag_t kOutputBits = OPOST;
// PARODD and CMSPAR stay out of the mask: with PARENB cleared they have no effect, and Parity
// looks at PARENB first.
constexpr tcflag_t kControlBits = CSIZE | PARENB | CSTOPB;
constexpr tcflag_t kLocalBits = ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOPRT | ECHOKE | ICANON | ISIG | IEXTEN;

// What those bits are on the printer's line.
constexpr tcflag_t kInputSet = IXON;
// PARENB and CSTOPB are in the mask but not here, which means no parity and one stop bit.
constexpr tcflag_t kControlSet = CS8;

constexpr speed_t kBaudRate = B9600;

// The B constants need not equal the number they are named after, so each is paired with its text.
constexpr std::pair<speed_t, const char*> kSpeeds[] = {
    {B0, "0"},           {B50, "50"},           {B75, "75"},           {B110, "110"},
    {B134, "134"},       {B150, "150"},         {B200, "200"},         {B300, "300"},
    {B600, "600"},       {B1200, "1200"},       {B1800, "1800"},       {B2400, "2400"},
    {B4800, "4800"},     {B9600, "9600"},       {B19200, "19200"},     {B38400, "38400"},
    {B57600, "57600"},   {B115200, "115200"},   {B230400, "230400"},   {B460800, "460800"},
    {B500000, "500000"}, {B576000, "576000"},   {B921600, "921600"},   {B1000000, "1000000"},
    {B1152000, "1152000"}, {B1500000, "1500000"}, {B2000000, "2000000"}, {B2500000, "2500000"},
    {B3000000, "3000000"}, {B3500000, "3500000"}, {B4000000, "4000000"},
};

std::string Speed(const termios& settings)
{
    const speed_t speed = cfgetospeed(&settings);
    for (const auto& [code, baud] : kSpeeds) {
        if (code == speed)
            return std::string(baud) + " baud";
    }
    return "unknown baud rate";
}

std::string DataBits(const termios& settings)
{
    switch (settings.c_cflag & CSIZE) {
    case CS5:
        return "5 data bits";
    case CS6:
        return "6 data bits";
    case CS7:
        return "7 data bits";
    default:
        return "8 data bits";
    }
}

std::string Parity(const termios& settings)
{
    const tcflag_t flags = settings.c_cflag;
    if (!(flags & PARENB))
        return "no parity";
    // CMSPAR changes what PARODD means: mark instead of odd, space instead of even.
    if (flags & CMSPAR)
        return flags & PARODD ? "mark parity" : "space parity";
    return flags & PARODD ? "odd parity" : "even parity";
}

std::string StopBits(const termios& settings)
{
    return settings.c_cflag & CSTOPB ? "2 stop bits" : "1 stop bit";
}

std::string FlowControl(const termios& settings)
{
    const tcflag_t input = settings.c_iflag;
    std::string text;
    if ((input & IXON) && (input & IXOFF))
        text = "XON/XOFF on output and input";
    else if (input & IXON)
        text = "XON/XOFF on output";
    else if (input & IXOFF)
        text = "XON/XOFF on input";
    else
        text = "no XON/XOFF";
    // With IXANY any byte from the printer resumes output, not only XON.
    if ((input & IXON) && (input & IXANY))
        text += " (any byte resumes)";
    if (settings.c_cflag & CRTSCTS)
        text += ", RTS/CTS";
    return text;
}

std::string Processing(const termios& settings)
{
    return settings.c_oflag & OPOST ? "output processing on" : "raw";
}

} // namespace

std::optional<termios> ReadLineSettings(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return std::nullopt;
    return settings;
}

termios PrinterLineSettings(const termios& current)
{
    termios wanted = current;
    cfsetispeed(&wanted, kBaudRate);
    cfsetospeed(&wanted, kBaudRate);
    // For example, with IXOFF, IXON and ICRNL on, the mask drops IXON and ICRNL, kInputSet puts
    // IXON back, and IXOFF stays.
    wanted.c_iflag = (wanted.c_iflag & ~kInputBits) | kInputSet;
    wanted.c_oflag &= ~kOutputBits;
    // On Linux the speed also lives in c_cflag; kControlBits leaves its bits out, so the speeds
    // set above survive.
    wanted.c_cflag = (wanted.c_cflag & ~kControlBits) | kControlSet;
    wanted.c_lflag &= ~kLocalBits;
    return wanted;
}

bool HasPrinterLineSettings(const termios& settings)
{
    return cfgetispeed(&settings) == kBaudRate && cfgetospeed(&settings) == kBaudRate &&
           (settings.c_iflag & kInputBits) == kInputSet && (settings.c_oflag & kOutputBits) == 0 &&
           (settings.c_cflag & kControlBits) == kControlSet && (settings.c_lflag & kLocalBits) == 0;
}

std::string DescribeLineSettings(const termios& settings)
{
    return Speed(settings) + ", " + DataBits(settings) + ", " + Parity(settings) + ", " + StopBits(settings) + ", " +
           FlowControl(settings) + ", " + Processing(settings);
}

} // namespace zel
