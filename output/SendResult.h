// The whole outcome of one send: where to, whether the frame got there, and
// if not, at which step and why. CPrintOut::Output's int is made from it;
// FailureText turns it into sentences for the user.
#pragma once

#include "output/OutputDestination.h"

#include <string>

namespace zel {

// The steps of a send that can fail, in the order a send takes them.
enum class SendStep {
    None,
    // To a port.
    OpenPort,
    LockPort,
    ClaimLine,            // exclusive use of a terminal (TIOCEXCL)
    ReadLineSettings,
    ApplyLineSettings,
    ReadBackLineSettings,
    CheckLineSettings,    // the terminal took only part of the printer's line
    WritePort,            // the write failed, fell short or did not drain in time
    // To a CUPS queue.
    ConnectServer,
    QueryQueue,
    CreateJob,
    StartDocument,
    SendDocument,
    FinishDocument,
};

// Why one step failed.
struct SendFailure {
    SendStep step = SendStep::None;
    int systemError = 0;             // errno of the failed port call, else 0
    int spoolerStatus = 0;           // ipp_status_t of the failed spooler request, else 0
    std::string platformText;        // the system's or the print server's own words
    bool brailleDriverRunning = false; // a port was missing or busy while brltty ran

    bool Failed() const { return step != SendStep::None; }
};

struct SendResult {
    DestinationKind kind = DestinationKind::Port;
    std::string destination; // the device path or queue name
    SendFailure failure;
    bool queuePaused = false; // the queue took the job but holds it until resumed

    bool Sent() const { return !failure.Failed(); }
};

} // namespace zel
