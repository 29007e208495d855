// The window's words on how a send went and on lists that could not be
// read: the sentences it shares with zelctl, in the user's language, and
// the window's own hints on how to go on.
#pragma once

#include "output/DestinationLists.h"
#include "output/SendResult.h"

#include <QString>

namespace zel {

// Why the failed send of result failed and what to do.
QString FailureCause(const SendResult& result);

// That the paused queue of result holds the job until it is resumed.
QString PausedQueueText(const SendResult& result);

// Why list could not be read, in zelctl list's words.
QString ListFailureText(const DestinationList& list);

} // namespace zel
