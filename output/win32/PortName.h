// How a port's name as a user gives it becomes the path CreateFileW opens.
#pragma once

#include <string>

namespace zel {

struct PortPath {
    std::wstring path;   // what CreateFileW is given
    bool serial = false; // a COM port: the printer's line settings apply
    bool console = false; // NUL, CON and the like: devices, but no port, refused before they are opened
};

// COMn and LPTn, with or without the colon that EnumPortsW gives them, as
// \\.\COMn (so that COM10 and above open too); any other name as it is.
PortPath PathOfPort(const std::string& name);

// Whether a port that EnumPortsW gives is offered as a destination: not
// the spooler's ports that print into a file it asks for (FILE:,
// PORTPROMPT:), which no device stands behind, nor one refused by name.
bool IsListedPort(const std::string& name);

} // namespace zel
