// The cause of a failed port step, told from its errno.
#pragma once

#include "output/SendResult.h"

#include <string>

namespace zel {

// Why step failed with error (0 where no call failed) on a port of kind.
SendCause PortErrorCause(SendStep step, int error, PortKind kind);

// Whether a port of this name, missing or busy with error, may have been
// claimed by the braille display driver: brltty takes USB serial adapters
// that share ids with braille displays, which are then busy, or gone from
// /dev altogether.
bool MayBeClaimedByBrailleDriver(const std::string& path, int error);

} // namespace zel
