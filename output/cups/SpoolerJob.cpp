#include "output/cups/SpoolerJob.h"

#include <cctype>
#include <cstdio>

namespace zel {

namespace {

bool IsUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(const std::string& text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

// The queue name comes from outside and must not add path segments,
// queries or fragments.
std::string QueuePath(const std::string& queue)
{
    return "/printers/" + PercentEncoded(queue);
}

std::string QueueUri(const std::string& queue)
{
    return "ipp://localhost:" + std::to_string(ippPort()) + QueuePath(queue);
}

// A request about the queue, from the current user, with the queue's URI.
ipp_t* QueueRequest(ipp_op_t operation, const std::string& queue)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

bool Succeeded()
{
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

QueueState QueryQueue(http_t* http, const std::string& queue)
{
    ipp_t* request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    QueueState state;
    state.ok = response != nullptr && Succeeded();
    if (state.ok) {
        ipp_attribute_t* printerState = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        state.paused = printerState != nullptr && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    }
    ippDelete(response);
    return state;
}

int CreateJob(http_t* http, const std::string& queue)
{
    ipp_t* request = QueueRequest(IPP_OP_CREATE_JOB, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, kDocumentName);
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    int jobId = 0;
    if (response != nullptr && Succeeded()) {
        ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
        jobId = id != nullptr ? ippGetInteger(id, 0) : 0;
    }
    ippDelete(response);
    return jobId;
}

} // namespace zel
