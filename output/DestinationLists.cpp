#include "output/DestinationLists.h"

#include "output/OutputPlatform.h"

namespace zel {

DestinationList EnumeratePorts()
{
    return OutputPlatform::Native().ListPorts();
}

DestinationList EnumeratePrinters()
{
    return OutputPlatform::Native().PrintSpooler().ListPrinters();
}

} // namespace zel
