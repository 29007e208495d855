#include "output/LineSettings.h"

namespace {

// The bits of each flag word that we set or clear.
constexpr tcflag_t kInputBits = IXON | IXANY | ICRNL | INLCR | IGNCR | ISTRIP;
constexpr tcflag_t kOutputBits = OPOST;
constexpr tcflag_t kControlBits = CSIZE | PARENB | CSTOPB;
constexpr tcflag_t kLocalBits = ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOPRT | ECHOKE | ICANON | ISIG | IEXTEN;

constexpr speed_t kBaudRate = B9600;

} // namespace

termios PrinterLineSettings(const termios& current)
{
    termios wanted = current;
    cfsetispeed(&wanted, kBaudRate);
    cfsetospeed(&wanted, kBaudRate);
    wanted.c_cflag = (wanted.c_cflag & ~kControlBits) | CS8;
    // XON/XOFF on output only, and only XON resumes.
    wanted.c_iflag = (wanted.c_iflag & ~kInputBits) | IXON;
    // A port on the printer's side has no line discipline: without these, a
    // 0x0A in a frame would leave as 0D 0A, and echo or signals could interfere.
    wanted.c_oflag &= ~kOutputBits;
    wanted.c_lflag &= ~kLocalBits;
    return wanted;
}

bool HasPrinterLineSettings(const termios& actual, const termios& wanted)
{
    return cfgetispeed(&actual) == cfgetispeed(&wanted) && cfgetospeed(&actual) == cfgetospeed(&wanted) &&
           (actual.c_iflag & kInputBits) == (wanted.c_iflag & kInputBits) &&
           (actual.c_oflag & kOutputBits) == (wanted.c_oflag & kOutputBits) &&
           (actual.c_cflag & kControlBits) == (wanted.c_cflag & kControlBits) &&
           (actual.c_lflag & kLocalBits) == (wanted.c_lflag & kLocalBits);
}
