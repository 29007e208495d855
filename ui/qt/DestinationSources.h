// Where the port settings dialog gets its lists from: the machine's own
// ports and printers, or whatever a test hands in instead.
#pragma once

#include "output/DestinationLists.h"

#include <functional>

namespace zel {

struct DestinationSources {
    std::function<DestinationList()> ports;
    std::function<DestinationList()> printers;
};

// The ports and the local and connected printers of this machine.
DestinationSources DefaultDestinationSources();

} // namespace zel
