#include "ui/DestinationSources.h"

DestinationSources DefaultDestinationSources()
{
    return {EnumeratePorts, EnumeratePrinters};
}
