#include "tools/zel-virtual-printer/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/signalfd.h>
#include <utility>

namespace zel {

std::optional<StopSignals> StopSignals::Install(std::string& error)
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&signals, signal);
    // SIGPIPE too: when the reader of our output goes away, stop and clean
    // up instead of dying with the link left behind.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) {
        error = std::string("cannot block the stop signals: ") + std::strerror(errno);
        return std::nullopt;
    }
    const int fd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot watch the stop signals: ") + std::strerror(errno);
        return std::nullopt;
    }
    return StopSignals(UniqueFd(fd));
}

StopSignals::StopSignals(UniqueFd fd) : fd_(std::move(fd)) {}

int StopSignals::Fd() const
{
    return fd_.Get();
}

} // namespace zel
