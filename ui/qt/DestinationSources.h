// Where the port settings dialog gets its lists from: the machine's own
// ports and printers, or whatever a test hands in instead.
#pragma once

#include "output/DestinationLists.h"
#include "output/PortWatch.h"

#include <functional>
#include <memory>

namespace zel {

struct DestinationSources {
    std::function<DestinationList()> ports;
    std::function<DestinationList()> printers;
    // Reports of ports coming and going; none when empty or null.
    std::function<std::unique_ptr<PortWatch>()> watchPorts{};
};

// The ports and the local and connected printers of this machine.
DestinationSources DefaultDestinationSources();

} // namespace zel
