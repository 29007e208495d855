#include "output/linux/UdevPortWatch.h"

#include "output/linux/PortSubsystems.h"

#include <libudev.h>

#include <string_view>

namespace zel {

std::unique_ptr<PortWatch> UdevPortWatch::Start()
{
    udev* context = udev_new();
    if (context == nullptr)
        return nullptr;
    // "udev", not "kernel": a node is ready, with its links and rights, only
    // once udev has handled the kernel's event.
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    bool watching = monitor != nullptr;
    for (const char* subsystem : kPortSubsystems)
        watching = watching && udev_monitor_filter_add_match_subsystem_devtype(monitor, subsystem, nullptr) >= 0;
    watching = watching && udev_monitor_enable_receiving(monitor) >= 0;
    if (!watching) {
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    return std::unique_ptr<PortWatch>(new UdevPortWatch(context, monitor));
}

UdevPortWatch::UdevPortWatch(udev* context, udev_monitor* monitor)
    : context(context), monitor(monitor)
{
}

UdevPortWatch::~UdevPortWatch()
{
    udev_monitor_unref(monitor);
    udev_unref(context);
}

int UdevPortWatch::Descriptor() const
{
    return udev_monitor_get_fd(monitor);
}

// The monitor's socket does not block: it ends with null once read empty.
// A changed device (its rights, its properties) neither comes nor goes.
bool UdevPortWatch::TakeReports()
{
    bool cameOrWent = false;
    while (udev_device* device = udev_monitor_receive_device(monitor)) {
        const char* action = udev_device_get_action(device);
        cameOrWent = cameOrWent || action == nullptr || std::string_view(action) != "change";
        udev_device_unref(device);
    }
    return cameOrWent;
}

} // namespace zel
