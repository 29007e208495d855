#include "output/cups/PrinterQueues.h"

#include "output/cups/SpoolerConnection.h"

#include <set>

namespace zel {

namespace {

// CUPS-Get-Printers lists classes too; instances (Zel/draft) are option
// sets of a queue kept by the client, not queues: a job goes to the queue.
ipp_t* QueueNamesRequest()
{
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

std::vector<std::string> QueueNames(ipp_t* response)
{
    std::set<std::string> names;
    for (ipp_attribute_t* name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name != nullptr;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names.emplace(ippGetString(name, 0, nullptr));
    return {names.begin(), names.end()};
}

} // namespace

DestinationList ListPrinterQueues()
{
    DestinationList list;
    SpoolerConnection connection;
    if (!connection.Open()) {
        list.failure = connection.Failure(SendStep::ListPrinters);
        return list;
    }
    ipp_t* response = cupsDoRequest(connection.Http(), QueueNamesRequest(), "/");
    // A server without queues answers "not found".
    const ipp_status_t status = connection.Status();
    const bool listed =
        status <= IPP_STATUS_OK_CONFLICTING ? response != nullptr : status == IPP_STATUS_ERROR_NOT_FOUND;
    if (listed)
        list.names = QueueNames(response);
    else if (connection.AnswerUnreadable(response != nullptr))
        list.failure = connection.Failure(SendStep::ListPrinters, SendCause::ServerGarbled);
    else
        list.failure = connection.Failure(SendStep::ListPrinters);
    ippDelete(response);
    return list;
}

} // namespace zel
