// What the user is told after a send: "failled" with its cause under it,
// or that a paused queue holds the job.
#pragma once

#include "output/SendResult.h"

#include <windows.h>

namespace zel::win32 {

void ShowSendOutcome(HWND owner, const SendResult& result);

} // namespace zel::win32
