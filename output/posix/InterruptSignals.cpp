#include "output/posix/InterruptSignals.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace zel {

namespace {

// What the handler, which may run on any thread, can reach.
std::atomic<int> wakeFd{-1};
volatile std::sig_atomic_t caughtSignal = 0;

// One set of handlers at a time.
std::mutex installing;

} // namespace

InterruptSignals::InterruptSignals()
{
    installing.lock();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = errno;
        return;
    }
    readEnd = UniqueFd(ends[0]);
    writeEnd = UniqueFd(ends[1]);
    caughtSignal = 0;
    wakeFd = writeEnd.Get();
    struct sigaction action{};
    action.sa_handler = Caught;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        // An ignored signal (nohup) stays ignored.
        installed[i] = sigaction(kSignals[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN &&
                       sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

InterruptSignals::~InterruptSignals()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i])
            sigaction(kSignals[i], &previous[i], nullptr);
    }
    wakeFd = -1;
    const int signal = caughtSignal;
    caughtSignal = 0;
    installing.unlock();
    if (signal != 0)
        raise(signal);
}

void InterruptSignals::Caught(int signal)
{
    const int savedErrno = errno;
    caughtSignal = signal;
    const int fd = wakeFd;
    const char byte = 1;
    if (fd >= 0 && write(fd, &byte, 1) < 0) {
        // Full: a wake-up is waiting already.
    }
    errno = savedErrno;
}

} // namespace zel
