#include "output/spooler/SpoolerConnection.h"

#include "output/OutputTimeouts.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <utility>

namespace zel {

SpoolerConnection::~SpoolerConnection()
{
    Close();
}

namespace {

// libcups's own prompt reads the terminal with no end in sight, and from
// the window on a terminal nobody looks at: a queue that wants a password
// fails with that cause instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

// Why nothing answers at the address: "not running" would send the user
// to start CUPS when the address itself is wrong.
ServerFault WhyUnreachable(const std::string& server)
{
    struct stat status{};
    if (server.starts_with('/')) {
        if (stat(server.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            return ServerFault::AddressIsFile;
        if (stat(server.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            return ServerFault::AddressIsFolder;
        return ServerFault::NotRunning;
    }
    http_addrlist_t* addresses = httpAddrGetList(server.c_str(), AF_UNSPEC, std::to_string(ippPort()).c_str());
    const bool known = addresses != nullptr;
    httpAddrFreeList(addresses);
    return known ? ServerFault::NotRunning : ServerFault::UnknownHost;
}

} // namespace

bool SpoolerConnection::Open()
{
    Close();
    // Held per thread by libcups.
    cupsSetPasswordCB2(NoPassword, nullptr);
    deadline.reset();
    server = cupsServer();
    http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        static_cast<int>(kSpoolerConnectTimeout.count()), nullptr);
    unreachable = http == nullptr;
    if (unreachable) {
        unreachableAs = WhyUnreachable(server);
        return false;
    }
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
    return Fault() != ServerFault::None ? IPP_STATUS_ERROR_SERVICE_UNAVAILABLE : cupsLastError();
}

ServerFault SpoolerConnection::Fault() const
{
    if (unreachable)
        return unreachableAs;
    if (TimedOut())
        return ServerFault::NoAnswer;
    if (HungUp())
        return ServerFault::ClosedConnection;
    return ServerFault::None;
}

// libcups reports an answer cut off by the server only as "Success".
bool SpoolerConnection::HungUp() const
{
    const int fd = http != nullptr ? httpGetFd(http) : -1;
    if (fd < 0)
        return false;
    pollfd entry{fd, POLLIN | POLLRDHUP, 0};
    if (poll(&entry, 1, 0) <= 0)
        return false;
    char byte = 0;
    return (entry.revents & (POLLHUP | POLLRDHUP)) != 0 || recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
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
    case ServerFault::AddressIsFile:
        return "the print server's address " + Address() + " is a file, not a print server's socket";
    case ServerFault::AddressIsFolder:
        return "the print server's address " + Address() + " is a folder, not a print server's socket";
    case ServerFault::UnknownHost:
        return "the print server's host " + server + " is not known";
    case ServerFault::NoAnswer:
        return "the print server at " + Address() + " did not answer within " +
               std::to_string(kSpoolerAnswerTimeout.count()) + " ms";
    case ServerFault::ClosedConnection:
        return "the print server at " + Address() + " closed the connection before it answered";
    // Told by the requests, not by the connection.
    case ServerFault::Garbled:
    case ServerFault::NoJobId:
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

} // namespace zel
