// The line settings of a terminal, through termios: read them, make them
// the printer's line, check them, and say them in words.
//
// The printer's line is 9600 baud in and out, 8 data bits, no parity, one
// stop bit, XON/XOFF on output only (IXANY off: only XON resumes), and raw:
// no output processing, echo, line editing, signals or CR/NL translation,
// so that a frame's bytes leave unchanged (with OPOST a 0x0A would leave as
// 0D 0A). What the printer's line does not name is kept as it was read:
// input flow control (IXOFF), RTS/CTS, the modem lines (CLOCAL, HUPCL) and
// the XON/XOFF characters.
#pragma once

#include <optional>
#include <string>
#include <termios.h>

namespace zel {

// The settings of the terminal open on fd; nothing, with errno set, when
// fd is no terminal.
std::optional<termios> ReadLineSettings(int fd);

// current with the printer's line applied and everything else kept.
termios PrinterLineSettings(const termios& current);

// Whether settings hold all of the printer's line: tcsetattr reports
// success when only some of a change was applied.
bool HasPrinterLineSettings(const termios& settings);

// E.g. "9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on
// output, raw"; "output processing on" in place of "raw" when the
// terminal may alter the bytes written to it.
std::string DescribeLineSettings(const termios& settings);

} // namespace zel
