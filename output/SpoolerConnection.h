// One connection of our own to the print server, with bounded waits.
// libcups's convenience calls open connections of their own that wait
// minutes for a server that accepts but never answers; every request made
// on this connection gives up after kSpoolerReplyTimeout instead.
#pragma once

#include <cups/cups.h>

#include <string>

class SpoolerConnection {
public:
    SpoolerConnection() = default;
    ~SpoolerConnection();
    SpoolerConnection(const SpoolerConnection&) = delete;
    SpoolerConnection& operator=(const SpoolerConnection&) = delete;

    // Connects to the server libcups is configured for (CUPS_SERVER,
    // client.conf, the local scheduler). False with Error() set otherwise.
    bool Open();
    void Close();

    http_t* Http() const { return http; }

    // Why Open failed, naming the server.
    const std::string& Error() const { return error; }

private:
    http_t* http = nullptr;
    std::string error;
};
