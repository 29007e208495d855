// Reports of ports coming and going from udev's monitor: the events of the
// device kinds that UdevPortLister lists, after udev has made their nodes.
#pragma once

#include "output/PortWatch.h"

#include <memory>

struct udev;
struct udev_monitor;

namespace zel {

class UdevPortWatch : public PortWatch {
public:
    // Null when udev cannot watch (no netlink socket, out of memory): the
    // list is then read when the window opens, as before.
    static std::unique_ptr<PortWatch> Start();
    ~UdevPortWatch() override;
    UdevPortWatch(const UdevPortWatch&) = delete;
    UdevPortWatch& operator=(const UdevPortWatch&) = delete;

    int Descriptor() const override;
    bool TakeReports() override;

private:
    UdevPortWatch(udev* context, udev_monitor* monitor);

    udev* context;
    udev_monitor* monitor;
};

} // namespace zel
