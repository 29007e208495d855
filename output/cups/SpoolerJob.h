// The IPP requests of one raw print job, each made on the caller's own
// connection so that its bounded waits apply (see SpoolerConnection).
#pragma once

#include "output/cups/SpoolerPlatform.h"

#include <cups/cups.h>

#include <string>
#include <vector>

namespace zel {

struct QueueState {
    bool ok = false;       // false: cupsLastError()/cupsLastErrorString() say why
    bool answered = false; // an answer came that could be read, whatever it said
    bool paused = false;   // the queue takes jobs but holds them until resumed
    bool isClass = false;  // a class: the server prints its jobs on one of members
    std::vector<std::string> members{};
};

struct JobCreation {
    int id = 0;            // 0: cupsLastError()/cupsLastErrorString() say why, unless succeeded
    bool answered = false; // an answer came that could be read, whatever it said
    bool succeeded = false; // the answer was success, with or without a job id
};

// What the server says of a job and of the printer it is queued for.
struct JobStatus {
    bool answered = false;        // an answer of success came about the job
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    std::string holdUntil{};      // job-hold-until, for a held job
    std::string message{};        // the printer's own words about this job
    bool printerStopped = false;  // the printer is paused or stopped by a fault
    std::string printerMessage{}; // printer-state-message
    std::string printerReasons{}; // printer-state-reasons but "none", comma separated
};

// Asks the server whether the queue exists, whether it is paused, and
// whether it is a class, of which printers.
QueueState QueryQueue(http_t* http, const std::string& queue);

// Whether none of a class's members can take its jobs: each is paused or
// refuses jobs, so that the class holds them. A member the server says
// nothing readable about counts as one that can.
bool NoMemberTakesJobs(http_t* http, const std::vector<std::string>& members);

// Create-Job titled kDocumentName, one copy without banner pages.
JobCreation CreateJob(http_t* http, const std::string& queue);

// Asks the server about the job and the queue's printer.
JobStatus ReadJobStatus(http_t* http, const std::string& queue, int jobId);

// Whether the server confirmed the document that the request started by
// cupsStartDocument carried, with an answer of success.
bool DocumentConfirmed(http_t* http, const std::string& queue);

// Cancels the job; true when the server confirmed it.
bool CancelJobById(http_t* http, const std::string& queue, int jobId);

// Cancels the jobs of ours titled kDocumentName that have no document
// and were created at or after since (the server's clock): what a
// Create-Job whose answer came too late leaves behind. False when they
// could not all be cancelled.
bool CancelEmptyJobs(http_t* http, const std::string& queue, time_t since);

} // namespace zel
