#include "output/DestinationLists.h"

#include "output/PortLister.h"
#include "output/SpoolerConnection.h"

#include <algorithm>

namespace zel {

namespace {

void SortUnique(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

} // namespace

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
    DestinationList list;
    SpoolerConnection connection;
    if (!connection.Open()) {
        list.error = connection.ErrorText();
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.Http(), &dests);
    // An empty answer is either a server without queues or a failure.
    const ipp_status_t status = connection.Status();
    list.ok = count > 0 || status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND;
    if (!list.ok)
        list.error = "cannot list the printers: " + connection.ErrorText();
    // Instances (Zel/draft) are option sets of a queue and come with the
    // queue's name: the job goes to the queue, listed once.
    for (int i = 0; i < count; ++i)
        list.names.emplace_back(dests[i].name);
    cupsFreeDests(count, dests);
    SortUnique(list.names);
    return list;
}

} // namespace zel
