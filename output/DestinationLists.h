// The ports and printers of this machine, as the port settings dialog and
// zelctl offer them.
#pragma once

#include "output/SendResult.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zel {

struct DestinationList {
    std::vector<std::string> names; // sorted, each once; those found, even when the listing failed
    SendFailure failure{};          // step ListPorts or ListPrinters; FailureText's ExplainListFailure words it
    std::map<std::string, std::string> descriptions{}; // by name: maker and model, where the platform knows them

    // False: the listing itself failed (failure says why).
    bool ok() const { return !failure.Failed(); }
};

// This machine's ports (OutputPlatform::Native) by the names a send takes: device paths such as /dev/ttyUSB0,
// /dev/lp0 and /dev/usb/lp0 on Linux.
DestinationList EnumeratePorts();

class PortWatch;

// Reports of this machine's ports coming and going (OutputPlatform::Native),
// or null where the platform gives none through a descriptor.
std::unique_ptr<PortWatch> WatchPortChanges();

// This machine's print queues by name.
DestinationList EnumeratePrinters();

} // namespace zel
