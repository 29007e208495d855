// SIGINT, SIGTERM and SIGHUP held off while a port is in use: Ctrl+C or a
// shutdown would otherwise end the program with the line still claimed
// (TIOCEXCL), and the next sender, as another user, would find it "in use".
// The port is released as a normal close does, then the signal takes
// effect as it would have. One port at a time per process.
#pragma once

#include "output/posix/terminal/UniqueFd.h"

#include <array>
#include <csignal>

namespace zel {

class InterruptSignals {
public:
    // Catches the three signals (those not ignored) for as long as it lives,
    // unless the descriptors to wake a wait cannot be had (Failed).
    InterruptSignals();
    // Restores what was there before and raises a signal caught meanwhile.
    ~InterruptSignals();
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // Readable once one of the signals came; a wait on the port watches it.
    int Fd() const { return readEnd.Get(); }

    // The errno of why the signals are not held off (too many open files),
    // or 0. A port must not be claimed then: a signal would end the
    // program with the claim still on the line.
    int Failed() const { return error; }

private:
    static void Caught(int signal);

    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

    UniqueFd readEnd;
    UniqueFd writeEnd;
    std::array<struct sigaction, 3> previous{};
    std::array<bool, 3> installed{};
    int error = 0;
};

} // namespace zel
