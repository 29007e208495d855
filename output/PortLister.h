// Finds the ports through libudev, as Qt Serial Port does on Linux: serial
// lines (terminals with a device behind them), the parallel ports of the lp
// driver and USB printer ports, each a character device.
#pragma once

#include "output/PortListing.h"

namespace zel {

class PortLister {
public:
    // What udev knows now; a failure of udev itself is ok=false.
    static PortListing List();
};

} // namespace zel
