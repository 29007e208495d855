#include "tools/zel-virtual-printer/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/signalfd.h>
#include <utility>

namespace zel {

std::optional<StopSignals> StopSignals::Install(std::string& error)
{
    // SIGPIPE too: when the reader of our output goes away, stop and clean
    // up instead of dying with the link left behind. sigfillset leaves out
    // the C library's own signals; SIGKILL and SIGSTOP cannot be blocked.
    sigset_t signals;
    sigfillset(&signals);
    for (const int kept : {SIGKILL, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT, SIGCHLD, SIGURG, SIGWINCH})
        sigdelset(&signals, kept);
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
