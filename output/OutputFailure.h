// What went wrong in a send, for the message that tells the user what to do.
#pragma once

#include <string>

struct OutputFailure {
    std::string destination; // the device path or queue name
    int directToPort = 0;    // nonzero: a port, zero: a CUPS queue
    int systemError = 0;     // errno of the failed port call, else 0
    int spoolerStatus = 0;   // ipp_status_t of the failed spooler step, else 0
    std::string detail;      // the platform's own words, with the step that failed
    bool brailleDriverRunning = false; // a port was missing or busy while brltty ran
};
