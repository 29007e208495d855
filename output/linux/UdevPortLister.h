// Finds the ports through libudev, as Qt Serial Port does on Linux: serial
// lines (terminals with a device behind them), the parallel ports of the lp
// driver and USB printer ports, each a character device.
#pragma once

#include "output/DestinationLists.h"

namespace zel {

class UdevPortLister {
public:
    // What udev knows now, by device path (/dev/ttyUSB0), each with its
    // maker and model where udev knows them; a failure of udev itself
    // fails the list (failure says why).
    static DestinationList List();
};

} // namespace zel
