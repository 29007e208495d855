// The whole outcome of one send: where to, whether the frame got there, and
// if not, at which step and why. CPrintOut::Output's int is made from it;
// FailureText turns it into sentences for the user.
#pragma once

#include "output/OutputDestination.h"
#include "output/PortKind.h"

#include <string>
#include <vector>

namespace zel {

// The steps of a send that can fail, in the order a send takes them.
enum class SendStep {
    None,
    // To a port.
    CheckPort,            // the path names something that is no port (PortKind)
    OpenPort,
    LockPort,
    ClaimLine,            // exclusive use of a serial line
    ReadLineSettings,
    ApplyLineSettings,
    ReadBackLineSettings,
    CheckLineSettings,    // the line took only part of the printer's settings
    WritePort,            // the write failed, fell short or did not drain in time
    // To a print queue.
    LoadSpooler,          // the printing module is missing or does not fit
    ConnectServer,
    QueryQueue,
    CreateJob,
    StartDocument,
    SendDocument,
    FinishDocument,
    FollowJob,            // the server had the job, the printer did not get it
    // Listing the destinations.
    ListPorts,
    ListPrinters,
};

// Why a step failed, in the project's own terms. Each platform maps its
// errors (errno, GetLastError, an IPP status) to one of these; the user is
// told by cause alone, so each has one wording (FailureText).
enum class SendCause {
    None,
    // Ports.
    NotAPort,             // a disk, pipe, socket, ...: portKind says which
    NoSuchPort,
    PortIsFolder,
    AccessDenied,         // accessGroup names a group that may use it
    PortInUse,            // another program holds it
    ClaimedByBrailleDriver, // a USB serial adapter taken by the braille display driver
    PortNotResponding,    // the device is gone or hung up
    CannotOpenPort,       // any other reason: platformText says
    LineSettingsUnreadable,
    LineSettingsRefused,  // not taken, or taken in part
    LineHeld,             // a serial line did not send within kPortSendTimeout (XOFF, printer off)
    DeviceNotTaking,      // another device did not take the frame within kPortSendTimeout
    WriteFailed,          // any other write failure: platformText says
    // Print queues.
    SpoolerUnavailable,   // the printing module or service is missing
    ServerNotRunning,     // nothing answers at the server's address
    ServerNoAnswer,       // no whole answer within kSpoolerAnswerTimeout
    ServerHungUp,         // it closed the connection before it answered
    ServerGarbled,        // what it answered is no print server's answer
    ServerGaveNoJobId,    // it took the job but gave it no id
    ServerAddressIsFile,  // the server's address (CUPS_SERVER, ...) is a file, not a socket
    ServerAddressIsFolder, // ... a folder
    ServerUnknown,        // no host has the server's name
    EncryptionRefused,    // the server runs but does not make the encrypted connection the user's settings require
    EncryptionNoAnswer,   // ... did not complete it in time
    QueueNeedsPassword,   // the queue wants a user name and password, which are never asked for
    PrintingForbidden,    // the server does not let this user print there
    DocumentNotConfirmed, // the document went out, but the server did not confirm it in time
    NoSuchQueue,
    QueueRejectingJobs,
    RawDataRefused,       // the queue cannot pass the frame unchanged
    ClassWithoutPrinters, // the queue is a class with no printers, which would never print a job
    QueueFailed,          // any other failure to begin the job: platformText says
    DocumentRefused,      // the server did not take or finish the document
    JobAborted,           // the server gave the job up before the printer took it: platformText says why
    JobCanceled,          // someone cancelled the job on the server before the printer took it
    JobStopped,           // the server stopped the job before the printer took it
    // Lists.
    ListFailed,           // the platform's list of ports or queues cannot be read: platformText says
    // Keep ListFailed last: a test asks every cause up to it for its words.
};

// Why one step failed.
struct SendFailure {
    SendStep step = SendStep::None;
    SendCause cause = SendCause::None;
    std::string platformText{};      // the system's or the print server's own words
    int systemError = 0;             // the system's own error number (errno, ...), for diagnosis only
    int spoolerStatus = 0;           // the print server's own status number, for diagnosis only
    PortKind portKind = PortKind::Unknown; // what the port's path named, as far as the send got
    std::string accessGroup{};       // a group a user can join that may use the port, when access was denied
    std::string server{};            // the print server's address (HOST:PORT, a socket's path), where it failed
    int job = 0;                     // the job the send made, when it failed after making one
    bool jobCancelled = false;       // that job was cancelled, as the server confirmed

    bool Failed() const { return step != SendStep::None; }
};

// A job the print server took but had not given to the printer when the
// send stopped following it.
struct JobWait {
    int job = 0;               // the job's id; 0: no job waits
    bool held = false;         // held until released
    std::string holdUntil{};   // ... by this (job-hold-until: indefinite, night, a time)
    std::string printerState{}; // what the printer's state says, in the server's words
    bool printerStopped = false; // the printer is paused, or stopped by a fault, until resumed

    bool Waiting() const { return job != 0; }
};

struct SendResult {
    OutputDestination destination{1, {}}; // where to, the device path or queue name
    SendFailure failure;
    bool queuePaused = false; // the queue took the job but holds it until resumed
    std::vector<std::string> unavailableMembers{}; // ... a class, until one of these printers is
    JobWait waiting{};        // the server holds the job, the printer has not got it

    // The frame reached the printer's side (or a paused queue took it).
    bool Sent() const { return !failure.Failed() && !waiting.Waiting(); }
    // Neither sent nor failed: the print server still holds the job.
    bool Waiting() const { return !failure.Failed() && waiting.Waiting(); }
};

} // namespace zel
