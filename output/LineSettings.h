// The printer's serial line: 9600 baud, 8 data bits, no parity, one stop
// bit, XON/XOFF on output; and raw, so that frame bytes leave unchanged.
#pragma once

#include <termios.h>

// current with the printer's settings applied; everything else (input flow
// control, hardware handshake, modem lines, the XON/XOFF characters) kept.
termios PrinterLineSettings(const termios& current);

// Whether actual holds every setting that PrinterLineSettings changes as
// in wanted: tcsetattr reports success when only some were applied.
bool HasPrinterLineSettings(const termios& actual, const termios& wanted);
