// The ports of this machine as the port lists offer them.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct PortDevice {
    std::string path;        // the device node: /dev/ttyUSB0
    std::string description; // maker and model where udev knows them, else empty
};

struct PortListing {
    bool ok = false;              // false: the listing itself failed (error says why)
    std::vector<PortDevice> ports; // sorted by path, each once
    std::string error;
};

} // namespace zel
