// Every bound on how long a send or a listing may wait, in one place:
// a stalled port or a print server that never answers must not freeze
// the caller for more than a few seconds.
#pragma once

#include <chrono>

namespace zel {

// Writing a frame to a port and waiting for it to leave the port's queue.
inline constexpr std::chrono::milliseconds kPortSendTimeout{3000};

// Pause before retrying a device that reported itself writable but refused.
inline constexpr std::chrono::milliseconds kPortRetryPause{10};

// Step between two looks at a terminal's output queue while it drains.
inline constexpr std::chrono::milliseconds kPortDrainPollStep{2};

// Connecting to the print server.
inline constexpr std::chrono::milliseconds kSpoolerConnectTimeout{2000};

// All answers of one conversation with the print server together (a send
// or a listing): libcups makes several requests for one listing.
inline constexpr std::chrono::milliseconds kSpoolerAnswerTimeout{3000};

// Following a job the server has taken until the printer took it: in all
// with connecting and the answers, under 10 s, and far longer than a
// frame's time on the wire (22 bytes at 9600 baud: 23 ms).
inline constexpr std::chrono::milliseconds kJobFollowTimeout{4000};

// Retrying to cancel a job while the print server cannot be reached, as
// while it restarts.
inline constexpr std::chrono::milliseconds kJobCancelTimeout{4000};

// How often a request waiting for an answer looks at that deadline.
inline constexpr std::chrono::milliseconds kSpoolerWaitStep{250};

} // namespace zel
