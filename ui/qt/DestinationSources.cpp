/*
 * Bundles the real port, printer and watch functions, without calling them.
 */
#include "ui/qt/DestinationSources.h"

namespace zel {

DestinationSources DefaultDestinationSources()
{
    return {EnumeratePorts, EnumeratePrinters, WatchPortChanges};
}

} // namespace zel
