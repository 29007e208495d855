/*
 * Passes each request on to this machine's native platform, the one for printers through its print
 * spooler.
 */
#include "output/DestinationLists.h"

#include "output/OutputPlatform.h"

namespace zel {

DestinationList EnumeratePorts()
{
    return OutputPlatform::Native().ListPorts();
}

std::unique_ptr<PortWatch> WatchPortChanges()
{
    return OutputPlatform::Native().WatchPorts();
}

DestinationList EnumeratePrinters()
{
    return OutputPlatform::Native().PrintSpooler().ListPrinters();
}

} // namespace zel
