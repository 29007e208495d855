// One connection of our own to the print server, with bounded waits.
// libcups's convenience calls open connections of their own that wait
// minutes for a server that accepts but never answers; the requests made on
// this connection end once kSpoolerAnswerTimeout has passed since Open,
// however the server paces its answers. The encryption the user's
// settings ask for (CUPS_ENCRYPTION, client.conf) is set up within the
// same bounds.
#pragma once

#include "output/SendResult.h"
#include "output/cups/SocketDeadline.h"

#include <cups/cups.h>

#include <chrono>
#include <optional>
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

    // Gives the requests from now on this long in all, in place of what
    // is left of the time Open gave them.
    void AllowAnswersFor(std::chrono::milliseconds answers);

    http_t* Http() const { return http; }

    // How the last request on this connection, or Open, went:
    // IPP_STATUS_ERROR_SERVICE_UNAVAILABLE when the server could not be
    // reached, did not answer in time or hung up, else cupsLastError().
    ipp_status_t Status() const;

    // Why step failed on this connection: the server's own fault where it
    // failed (not running, no answer in time, hung up), else the cause of
    // the last request's IPP status.
    SendFailure Failure(SendStep step) const;
    // ... with cause given, and none of libcups's words ("Success").
    SendFailure Failure(SendStep step, SendCause cause) const;

    // Whether a request without an answer (answered false) got bytes that
    // are no print server's answer: libcups then reports success or an
    // internal error.
    bool AnswerUnreadable(bool answered) const;

    // The server's address: HOST:PORT, or the path of its socket.
    std::string Address() const;

private:
    // The server's own fault, or SendCause::None.
    SendCause ServerFault() const;
    static int KeepWaiting(http_t* http, void* connection);
    // Connects, and sets up the encryption asked for, within the bounds.
    bool Connect(http_encryption_t encryption);
    SendCause WhyUnreachable(http_encryption_t encryption) const;

    bool TimedOut() const;
    bool HungUp() const;

    http_t* http = nullptr;
    std::string server;
    bool unreachable = false;
    SendCause unreachableAs = SendCause::ServerNotRunning;
    std::string unreachableText; // libcups's words on an encryption that failed
    // Before the socket exists, libcups's wait steps look at the time.
    std::chrono::steady_clock::time_point answersBy{};
    std::optional<SocketDeadline> deadline;
};

} // namespace zel
