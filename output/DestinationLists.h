// The ports and printers of this machine, as the port settings dialog and
// zelctl offer them.
#pragma once

#include <string>
#include <vector>

struct DestinationList {
    bool ok = false;                // false: the listing itself failed (error says why)
    std::vector<std::string> names; // sorted, each once
    std::string error;
};

// Serial ports as full device paths (/dev/ttyUSB0), and the parallel and
// USB printer ports that exist (/dev/lp0, /dev/usb/lp0).
DestinationList EnumeratePorts();

// The CUPS queues by name. A print server that cannot be reached or does
// not answer in time is a failure; a server without queues is an empty list.
DestinationList EnumeratePrinters();
