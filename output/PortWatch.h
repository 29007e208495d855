// Tells a window that is showing the ports when ports may have come or
// gone, so that it reads the list again instead of showing a stale one.
#pragma once

namespace zel {

class PortWatch {
public:
    virtual ~PortWatch() = default;

    // Becomes readable when the system reports a device coming or going.
    virtual int Descriptor() const = 0;

    // Takes what the system has reported, without blocking; true when any
    // of it was a device of a kind that a port is.
    virtual bool TakeReports() = 0;
};

} // namespace zel
