/*
 * Puts a terminal's settings into one line of words. Read copies the attributes from a descriptor
 * once, and Describe joins six phrases worked out from that copy, so a later change to the
 * terminal does not show in an existing object. The phrases are independent of each other and only
 * test flags; nothing here changes the line.
 */
#include "tools/zel-virtual-printer/LineSettings.h"

#include <utility>

namespace {

// The B constants are codes, on Linux not the rates themselves, so each is paired with its text.
// Speed() calls a code that is not listed unknown.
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

} // namespace

LineSettings::LineSettings(const termios& attributes) : attributes_(attributes) {}

std::optional<LineSettings> LineSettings::Read(int fd)
{
    termios attributes{};
    if (tcgetattr(fd, &attributes) != 0)
        return std::nullopt;
    return LineSettings(attributes);
}

std::string LineSettings::Describe() const
{
    return Speed() + ", " + DataBits() + ", " + Parity() + ", " + StopBits() + ", " + FlowControl() +
           ", " + Processing();
}

std::string LineSettings::Speed() const
{
    // The output speed alone is looked at; a different input speed would not show.
    const speed_t speed = cfgetospeed(&attributes_);
    for (const auto& [code, baud] : kSpeeds) {
        if (code == speed)
            return std::string(baud) + " baud";
    }
    return "unknown baud rate";
}

std::string LineSettings::DataBits() const
{
    // CSIZE masks a field of several bits, so the field is compared whole. CS5 is zero on Linux
    // and could not be tested as a flag. What is left for the default is CS8.
    switch (attributes_.c_cflag & CSIZE) {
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

std::string LineSettings::Parity() const
{
    // PARENB is tested first because the other two flags mean nothing without it. With CMSPAR the
    // parity bit is constant, and PARODD then chooses mark over space.
    const tcflag_t flags = attributes_.c_cflag;
    if (!(flags & PARENB))
        return "no parity";
    if (flags & CMSPAR)
        return flags & PARODD ? "mark parity" : "space parity";
    return flags & PARODD ? "odd parity" : "even parity";
}

std::string LineSettings::StopBits() const
{
    return attributes_.c_cflag & CSTOPB ? "2 stop bits" : "1 stop bit";
}

std::string LineSettings::FlowControl() const
{
    const tcflag_t input = attributes_.c_iflag;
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
    // Independent of XON/XOFF, so it is added to whichever text was chosen, as in "no XON/XOFF,
    // RTS/CTS".
    if (attributes_.c_cflag & CRTSCTS)
        text += ", RTS/CTS";
    return text;
}

std::string LineSettings::Processing() const
{
    // With OPOST the line discipline may alter frame bytes (0x0A leaves as 0D 0A).
    return attributes_.c_oflag & OPOST ? "output processing on" : "raw";
}
