// Every bound on how long a send or a listing may wait, in one place:
// a stalled port or a print server that never answers must not freeze
// the caller for more than a few seconds.
#pragma once

#include <chrono>

// Writing a frame to a port and waiting for it to leave the port's queue.
inline constexpr std::chrono::milliseconds kPortSendTimeout{3000};

// Pause before retrying a device that reported itself writable but refused.
inline constexpr std::chrono::milliseconds kPortRetryPause{10};

// Step between two looks at a terminal's output queue while it drains.
inline constexpr std::chrono::milliseconds kPortDrainPollStep{2};

// Connecting to the print server.
inline constexpr std::chrono::milliseconds kSpoolerConnectTimeout{3000};

// Each answer of the print server on an open connection.
inline constexpr std::chrono::seconds kSpoolerReplyTimeout{3};
