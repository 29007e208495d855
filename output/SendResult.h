// The whole outcome of one send: where to, whether the frame got there, and
// if not, at which step and why. CPrintOut::Output's int is made from it;
// FailureText turns it into sentences for the user.
#pragma once

#include "output/OutputDestination.h"
#include "output/PortKind.h"

#include <string>

namespace zel {

// The steps of a send that can fail, in the order a send takes them.
enum class SendStep {
    None,
    // To a port.
    CheckPort,            // the path names something that is no port (PortKind)
    OpenPort,
    LockPort,
    ClaimLine,            // exclusive use of a terminal (TIOCEXCL)
    ReadLineSettings,
    ApplyLineSettings,
    ReadBackLineSettings,
    CheckLineSettings,    // the terminal took only part of the printer's line
    WritePort,            // the write failed, fell short or did not drain in time
    // To a CUPS queue.
    LoadSpooler,          // the printing module is missing or does not fit
    ConnectServer,
    QueryQueue,
    CreateJob,
    StartDocument,
    SendDocument,
    FinishDocument,
};

// How the print server let a send down, where it did.
enum class ServerFault {
    None,
    NotRunning,       // nothing answers at its address
    NoAnswer,         // no whole answer within kSpoolerAnswerTimeout
    ClosedConnection, // it hung up before it answered
    Garbled,          // what it answered is no print server's answer (HTTP and IPP)
    NoJobId,          // it took Create-Job but gave no job id
    AddressIsFile,    // the server's address is a file, not a socket
    AddressIsFolder,  // the server's address is a folder, not a socket
    UnknownHost,      // the server's host name is not known
};

// Why one step failed.
struct SendFailure {
    SendStep step = SendStep::None;
    int systemError = 0;             // errno of the failed port call, else 0
    int spoolerStatus = 0;           // ipp_status_t of the failed spooler request, else 0
    std::string platformText{};      // the system's or the print server's own words
    bool brailleDriverRunning = false; // a port was missing or busy while brltty ran
    PortKind portKind = PortKind::Unknown; // what the port's path named, as far as the send got
    std::string accessGroup{};       // a group a user can join that may use the port, when access was denied
    ServerFault serverFault = ServerFault::None;
    std::string server{};            // the print server's address: HOST:PORT, or its socket's path
    int job = 0;                     // the job the send made, when it failed after making one
    bool jobCancelled = false;       // that job was cancelled, as the server confirmed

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
