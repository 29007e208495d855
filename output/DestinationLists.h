// The ports and printers of this machine, as the port settings dialog and
// zelctl offer them.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct DestinationList {
    bool ok = false;                // false: the listing itself failed (error says why)
    std::vector<std::string> names; // sorted, each once
    std::string error;
};

// The ports of PortLister by their device paths: serial (/dev/ttyUSB0),
// parallel (/dev/lp0) and USB printer ports (/dev/usb/lp0).
DestinationList EnumeratePorts();

// The CUPS queues by name. A print server that cannot be reached or does
// not answer in time is a failure; a server without queues is an empty list.
DestinationList EnumeratePrinters();

} // namespace zel
