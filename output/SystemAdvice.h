// The sentences whose advice names the system's own tools and settings:
// CUPS commands, groups and udev on Linux, the printer settings on
// Windows. Each platform words them in a file of its own, which the build
// picks, so that a user is never sent to a tool the system does not have.
// The places (%1, ...) are the same on every platform.
#pragma once

#include "output/FailureText.h"

#include <string>

// Marks a template for Qt's translation tools; a no-op here, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zel {

// What to do when the port was denied: group is one that may use it, or
// empty when none a user could join may.
Wording AccessAdvice(const std::string& port, const std::string& group);

// %1: why the printing module or service cannot be used.
const char* SpoolerUnavailableText();

// %1: the printer that does not accept jobs.
const char* RejectingQueueText();

// %1: the printer; %2: why the document was not taken.
const char* DocumentRefusedText();

// %1: the print server that does not answer; %2: the printer behind it.
const char* ServerNotRunningText();

// %1: the paused printer, which holds the job.
const char* PausedQueueText();

// %1: a job held until released; %2: its printer.
const char* HeldJobAdvice();

// %1: a job the server holds that the printer has not taken yet; %2: its printer.
const char* WaitingJobAdvice();

} // namespace zel
