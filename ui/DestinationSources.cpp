/*
 * Pairs EnumeratePorts with EnumeratePrinters as the default sources of destinations.
 */
#include "ui/DestinationSources.h"

namespace zel {

DestinationSources DefaultDestinationSources()
{
    return {EnumeratePorts, EnumeratePrinters};
}

} // namespace zel
