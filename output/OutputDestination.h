// The destination the user chose: a port written directly, or a CUPS queue.
#pragma once

#include <string>

struct OutputDestination {
    int directToPort = 0; // nonzero: a port (device path); zero: a CUPS queue
    std::string name;     // UTF-8; empty while none is chosen
};
