// The line settings of a terminal in words, as a sender applied them.
#pragma once

#include <optional>
#include <string>
#include <termios.h>

class LineSettings {
public:
    explicit LineSettings(const termios& attributes);

    // The settings of the terminal open on fd; nothing if it is no terminal.
    static std::optional<LineSettings> Read(int fd);

    // E.g. "9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF on output, raw".
    std::string Describe() const;

private:
    std::string Speed() const;
    std::string DataBits() const;
    std::string Parity() const;
    std::string StopBits() const;
    std::string FlowControl() const;
    std::string Processing() const;

    termios attributes_;
};
