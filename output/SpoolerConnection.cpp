/*
 * Holds one CUPS connection whose requests share a single deadline. Open connects and sets that
 * deadline, libcups then calls KeepWaiting while an answer is outstanding, and Status and
 * ErrorText put a failed connect or a timeout ahead of libcups's last error.
 */
#include "output/SpoolerConnection.h"

#include "output/OutputTimeouts.h"

#include <sys/socket.h>
#include <utility>

namespace zel {

SpoolerConnection::~SpoolerConnection()
{
    Close();
}

bool SpoolerConnection::Open()
{
    Close();
    server = cupsServer();
    timedOut = false;
    http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        static_cast<int>(kSpoolerConnectTimeout.count()), nullptr);
    unreachable = http == nullptr;
    if (unreachable)
        return false;
    // Set once per Open, not per request: after a request that took 2 s, the next has about 1 s
    // left.
    deadline = std::chrono::steady_clock::now() + kSpoolerAnswerTimeout;
    httpSetTimeout(http, std::chrono::duration<double>(kSpoolerWaitStep).count(), KeepWaiting, this);
    return true;
}

void SpoolerConnection::Close()
{
    if (http != nullptr)
        httpClose(std::exchange(http, nullptr));
}

ipp_status_t SpoolerConnection::Status() const
{
    return unreachable || timedOut ? IPP_STATUS_ERROR_SERVICE_UNAVAILABLE : cupsLastError();
}

std::string SpoolerConnection::ErrorText() const
{
    if (unreachable)
        return "cannot connect to the print server " + server + ": " + cupsLastErrorString();
    if (timedOut)
        return "the print server " + server + " did not answer within " +
               std::to_string(kSpoolerAnswerTimeout.count()) + " ms";
    return cupsLastErrorString();
}

// libcups asks after each wait step without an answer: 0 gives up.
int SpoolerConnection::KeepWaiting(http_t*, void* connection)
{
    auto* self = static_cast<SpoolerConnection*>(connection);
    // Looked at about every 250 ms, so a wait can overrun the deadline by up to one step.
    self->timedOut = std::chrono::steady_clock::now() >= self->deadline;
    return self->timedOut ? 0 : 1;
}

} // namespace zel
