// Reports of ports coming and going from udev's monitor: the events of the
// device kinds that UdevPortLister lists, after udev has made their nodes.
#pragma once

#include "output/PortWatch.h"

#include <memory>

struct udev;
struct udev_monitor;

namespace zel {

struct UdevLibrary;

class UdevPortWatch : public PortWatch {
public:
    // Null when udev cannot watch (libudev missing, no netlink socket, out
    // of memory): the list is then read when the window opens, as before.
    static std::unique_ptr<PortWatch> Start();
    ~UdevPortWatch() override;
    UdevPortWatch(const UdevPortWatch&) = delete;
    UdevPortWatch& operator=(const UdevPortWatch&) = delete;

    int Descriptor() const override;
    bool TakeReports() override;

private:
    UdevPortWatch(const UdevLibrary& calls, udev* context, udev_monitor* monitor);

    const UdevLibrary& calls;
    udev* context;
    udev_monitor* monitor;
};

} // namespace zel
