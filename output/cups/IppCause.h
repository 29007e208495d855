// The cause of a failed request to CUPS, told from its IPP status.
#pragma once

#include "output/SendResult.h"

#include <cups/ipp.h>

namespace zel {

// Why step failed with status, where the server itself did not fail.
SendCause IppCause(SendStep step, ipp_status_t status);

} // namespace zel
