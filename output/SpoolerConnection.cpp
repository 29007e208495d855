#include "output/SpoolerConnection.h"

#include "output/OutputTimeouts.h"

#include <sys/socket.h>
#include <utility>

SpoolerConnection::~SpoolerConnection()
{
    Close();
}

bool SpoolerConnection::Open()
{
    Close();
    deadline.reset();
    server = cupsServer();
    http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        static_cast<int>(kSpoolerConnectTimeout.count()), nullptr);
    unreachable = http == nullptr;
    if (unreachable)
        return false;
    deadline.emplace(httpGetFd(http), std::chrono::steady_clock::now() + kSpoolerAnswerTimeout);
    httpSetTimeout(http, std::chrono::duration<double>(kSpoolerWaitStep).count(), KeepWaiting, this);
    return true;
}

void SpoolerConnection::Close()
{
    // Stopped, not gone: whether it passed still explains the failure.
    if (deadline)
        deadline->Stop();
    if (http != nullptr)
        httpClose(std::exchange(http, nullptr));
}

ipp_status_t SpoolerConnection::Status() const
{
    return unreachable || TimedOut() ? IPP_STATUS_ERROR_SERVICE_UNAVAILABLE : cupsLastError();
}

ServerFault SpoolerConnection::Fault() const
{
    if (unreachable)
        return ServerFault::NotRunning;
    if (TimedOut())
        return ServerFault::NoAnswer;
    // libcups reports a connection that ended without an answer so.
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return ServerFault::ClosedConnection;
    return ServerFault::None;
}

std::string SpoolerConnection::Address() const
{
    return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

std::string SpoolerConnection::ErrorText() const
{
    switch (Fault()) {
    case ServerFault::NotRunning:
        return "the print server at " + Address() + " is not running";
    case ServerFault::NoAnswer:
        return "the print server at " + Address() + " did not answer within " +
               std::to_string(kSpoolerAnswerTimeout.count()) + " ms";
    case ServerFault::ClosedConnection:
        return "the print server at " + Address() + " closed the connection before it answered";
    case ServerFault::None:
        break;
    }
    return cupsLastErrorString();
}

// libcups asks after each wait step without an answer: 0 gives up. The
// deadline has shut the socket by then, which ends the wait by itself too.
int SpoolerConnection::KeepWaiting(http_t*, void* connection)
{
    return static_cast<const SpoolerConnection*>(connection)->TimedOut() ? 0 : 1;
}
