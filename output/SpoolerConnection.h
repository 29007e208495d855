// One connection of our own to the print server, with bounded waits.
// libcups's convenience calls open connections of their own that wait
// minutes for a server that accepts but never answers; the requests made on
// this connection give up once kSpoolerAnswerTimeout has passed since Open.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <string>

namespace zel {

class SpoolerConnection {
public:
    SpoolerConnection() = default;
    ~SpoolerConnection();
    SpoolerConnection(const SpoolerConnection&) = delete;
    SpoolerConnection& operator=(const SpoolerConnection&) = delete;

    // Connects to the server libcups is configured for (CUPS_SERVER,
    // client.conf, the local scheduler). False when it cannot be reached.
    bool Open();
    void Close();

    http_t* Http() const { return http; }

    // How the last request on this connection, or Open, went:
    // IPP_STATUS_ERROR_SERVICE_UNAVAILABLE when the server could not be
    // reached or did not answer in time, else cupsLastError().
    ipp_status_t Status() const;

    // The same in words, naming the server where it is to blame.
    std::string ErrorText() const;

private:
    static int KeepWaiting(http_t* http, void* connection);

    http_t* http = nullptr;
    std::string server;
    bool unreachable = false;
    std::chrono::steady_clock::time_point deadline;
    bool timedOut = false;
};

} // namespace zel
