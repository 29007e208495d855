#include "output/SpoolerConnection.h"

#include "output/OutputTimeouts.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <utility>

namespace {

// Called by libcups when an answer is overdue: 0 means give up.
int GiveUp(http_t*, void*)
{
    return 0;
}

} // namespace

SpoolerConnection::~SpoolerConnection()
{
    Close();
}

bool SpoolerConnection::Open()
{
    Close();
    const char* server = cupsServer();
    errno = 0;
    http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        static_cast<int>(kSpoolerConnectTimeout.count()), nullptr);
    if (http == nullptr) {
        error = std::string("cannot connect to the print server ") + server + ": " +
                (errno != 0 ? std::strerror(errno) : cupsLastErrorString());
        return false;
    }
    httpSetTimeout(http, std::chrono::duration<double>(kSpoolerReplyTimeout).count(), GiveUp, nullptr);
    error.clear();
    return true;
}

void SpoolerConnection::Close()
{
    if (http != nullptr)
        httpClose(std::exchange(http, nullptr));
}
