#include "output/cups/SpoolerConnection.h"

#include "output/OutputTimeouts.h"
#include "output/cups/IppCause.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <utility>

namespace zel {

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
SendCause WhyNothingAnswers(const std::string& server)
{
    struct stat status{};
    if (server.starts_with('/')) {
        const bool found = stat(server.c_str(), &status) == 0;
        if (found && S_ISREG(status.st_mode))
            return SendCause::ServerAddressIsFile;
        if (found && S_ISDIR(status.st_mode))
            return SendCause::ServerAddressIsFolder;
        return SendCause::ServerNotRunning;
    }
    http_addrlist_t* addresses = httpAddrGetList(server.c_str(), AF_UNSPEC, std::to_string(ippPort()).c_str());
    const bool known = addresses != nullptr;
    httpAddrFreeList(addresses);
    return known ? SendCause::ServerNotRunning : SendCause::ServerUnknown;
}

// What a request ended with, given the server's own fault.
ipp_status_t StatusAfter(SendCause fault)
{
    return fault != SendCause::None ? IPP_STATUS_ERROR_SERVICE_UNAVAILABLE : cupsLastError();
}

bool Encrypts(http_encryption_t encryption)
{
    return encryption == HTTP_ENCRYPTION_REQUIRED || encryption == HTTP_ENCRYPTION_ALWAYS;
}

} // namespace

SpoolerConnection::~SpoolerConnection()
{
    Close();
}

bool SpoolerConnection::Open()
{
    Close();
    // Held per thread by libcups.
    cupsSetPasswordCB2(NoPassword, nullptr);
    deadline.reset();
    server = cupsServer();
    const http_encryption_t encryption = cupsEncryption();
    unreachable = !Connect(encryption);
    if (unreachable) {
        unreachableText = cupsLastErrorString();
        unreachableAs = WhyUnreachable(encryption);
        return false;
    }
    AllowAnswersFor(kSpoolerAnswerTimeout);
    return true;
}

bool SpoolerConnection::Connect(http_encryption_t encryption)
{
    // Made unconnected, so that every wait is in bounded steps (libcups's
    // own wait is a minute); connected in the clear when the user's
    // settings ask for encryption, which is then made on the socket under
    // its deadline: libcups gives the TLS handshake 10 s at least.
    answersBy = std::chrono::steady_clock::now() + kSpoolerConnectTimeout + kSpoolerAnswerTimeout;
    const bool encrypts = Encrypts(encryption);
    http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, encrypts ? HTTP_ENCRYPTION_NEVER : encryption,
                        1, 0, nullptr);
    if (http == nullptr)
        return false;
    httpSetTimeout(http, std::chrono::duration<double>(kSpoolerWaitStep).count(), KeepWaiting, this);
    if (httpReconnect2(http, static_cast<int>(kSpoolerConnectTimeout.count()), nullptr) == 0) {
        if (!encrypts)
            return true;
        deadline.emplace(httpGetFd(http), answersBy);
        if (httpEncryption(http, encryption) == 0)
            return true;
    }
    Close();
    return false;
}

// A server that runs but cannot make the encrypted connection asked for
// is named as such: it is running.
SendCause SpoolerConnection::WhyUnreachable(http_encryption_t encryption) const
{
    if (!Encrypts(encryption))
        return WhyNothingAnswers(server);
    http_t* plain = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                 static_cast<int>(kSpoolerConnectTimeout.count()), nullptr);
    if (plain == nullptr)
        return WhyNothingAnswers(server);
    httpClose(plain);
    return std::chrono::steady_clock::now() >= answersBy ? SendCause::EncryptionNoAnswer
                                                         : SendCause::EncryptionRefused;
}

void SpoolerConnection::AllowAnswersFor(std::chrono::milliseconds answers)
{
    if (deadline)
        deadline->Stop();
    answersBy = std::chrono::steady_clock::now() + answers;
    deadline.emplace(httpGetFd(http), answersBy);
}

bool SpoolerConnection::TimedOut() const
{
    return deadline ? deadline->Passed() : std::chrono::steady_clock::now() >= answersBy;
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
    return StatusAfter(ServerFault());
}

SendCause SpoolerConnection::ServerFault() const
{
    if (unreachable)
        return unreachableAs;
    if (TimedOut())
        return SendCause::ServerNoAnswer;
    if (HungUp())
        return SendCause::ServerHungUp;
    return SendCause::None;
}

SendFailure SpoolerConnection::Failure(SendStep step) const
{
    // Looked at once: the server may hang up meanwhile.
    const SendCause fault = ServerFault();
    const ipp_status_t status = StatusAfter(fault);
    return {.step = step,
            .cause = fault != SendCause::None ? fault : IppCause(step, status),
            // The server's own fault has no words of libcups ("Success"),
            // but for an encryption that failed.
            .platformText = fault == SendCause::EncryptionRefused ? unreachableText
                            : fault != SendCause::None          ? ""
                                                                : cupsLastErrorString(),
            .spoolerStatus = status,
            .server = Address()};
}

SendFailure SpoolerConnection::Failure(SendStep step, SendCause cause) const
{
    SendFailure failure = Failure(step);
    failure.cause = cause;
    failure.platformText = {};
    return failure;
}

bool SpoolerConnection::AnswerUnreadable(bool answered) const
{
    const ipp_status_t status = Status();
    return !answered && (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_INTERNAL);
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

// libcups asks after each wait step without an answer: 0 gives up. The
// deadline has shut the socket by then, which ends the wait by itself too.
int SpoolerConnection::KeepWaiting(http_t*, void* connection)
{
    return static_cast<const SpoolerConnection*>(connection)->TimedOut() ? 0 : 1;
}

} // namespace zel
