// How a port's name as a user gives it becomes the path CreateFileW opens.
#pragma once

#include <string>

namespace zel {

struct PortPath {
    std::wstring path;   // what CreateFileW is given
    bool serial = false; // a COM port: the printer's line settings apply
    bool console = false; // NUL or CON, which are character devices but no port
};

// COMn and LPTn, with or without the colon that EnumPortsW gives them, as
// \\.\COMn (so that COM10 and above open too); NUL and CON as such; any
// other name as it is.
PortPath PathOfPort(const std::string& name);

} // namespace zel
