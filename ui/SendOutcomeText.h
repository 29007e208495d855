// The window's words on how a send went and on lists that could not be
// read: the sentences it shares with zelctl, in the user's language, and
// the window's own hints on how to go on.
#pragma once

#include "output/OutputDestination.h"
#include "output/SendResult.h"

#include <QString>

namespace zel {

// Why the failed send of result failed and what to do.
QString FailureCause(const SendResult& result);

// That the paused queue of result holds the job until it is resumed.
QString PausedQueueText(const SendResult& result);

// That the ports or printers could not be listed, and why (error), as one
// sentence.
QString ListFailureText(DestinationKind kind, const std::string& error);

} // namespace zel
