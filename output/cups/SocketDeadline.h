// An absolute deadline for every wait on one socket. libcups checks its
// own timeout only after a quiet spell, so a server that sends a byte now
// and then would hold it for ever; at the deadline this shuts the socket
// down, and whatever waits on it returns at once.
#pragma once

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

namespace zel {

class SocketDeadline {
public:
    // Watches fd until deadline; fd stays open for its owner to close.
    SocketDeadline(int fd, std::chrono::steady_clock::time_point deadline);
    // Stops watching: call it (or destroy this) before fd is closed, so
    // that a descriptor number reused meanwhile is never shut down.
    void Stop();
    ~SocketDeadline() = default;
    SocketDeadline(const SocketDeadline&) = delete;
    SocketDeadline& operator=(const SocketDeadline&) = delete;

    // Whether the deadline came and the socket was shut down.
    bool Passed() const { return passed; }

private:
    void Watch(std::stop_token stop, int fd, std::chrono::steady_clock::time_point deadline);

    std::atomic<bool> passed{false};
    std::jthread watcher; // last, so that it starts once passed exists and stops first
};

} // namespace zel
