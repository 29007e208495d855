// The ports and printers of this machine, as the port settings dialog and
// zelctl offer them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

struct DestinationList {
    bool ok = false;                // false: the listing itself failed (error says why)
    std::vector<std::string> names; // sorted, each once
    std::string error;
};

inline const std::filesystem::path kDevRoot = "/dev";

// Serial ports as full device paths (/dev/ttyUSB0), and the printer ports
// of EnumeratePrinterPorts under /dev.
DestinationList EnumeratePorts();

// The parallel and USB printer ports under devRoot that are character
// devices: devRoot/lpN and devRoot/usb/lpN. A folder that is missing
// holds none; one that cannot be read is a failure.
DestinationList EnumeratePrinterPorts(const std::filesystem::path& devRoot = kDevRoot);

// The CUPS queues by name. A print server that cannot be reached or does
// not answer in time is a failure; a server without queues is an empty list.
DestinationList EnumeratePrinters();

} // namespace zel
