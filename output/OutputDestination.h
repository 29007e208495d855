// The destination the user chose: a port written directly, or a CUPS queue.
#pragma once

#include <string>

enum class DestinationKind { Port, PrinterQueue };

struct OutputDestination {
    int directToPort = 0; // nonzero: a port (device path); zero: a CUPS queue
    std::string name;     // UTF-8; empty while none is chosen
};

// The kind that a directToPort flag stands for.
constexpr DestinationKind KindOf(int directToPort)
{
    return directToPort ? DestinationKind::Port : DestinationKind::PrinterQueue;
}
