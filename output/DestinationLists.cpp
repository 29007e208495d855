#include "output/DestinationLists.h"

#include "output/PortLister.h"
#include "output/SpoolerModule.h"

namespace zel {

DestinationList EnumeratePorts()
{
    const PortListing listing = PortLister::List();
    DestinationList list{listing.ok, {}, listing.error};
    for (const PortDevice& port : listing.ports)
        list.names.push_back(port.path);
    return list;
}

DestinationList EnumeratePrinters()
{
    return SpoolerModule::Installed().ListPrinters();
}

} // namespace zel
