// libudev's calls, from the library loaded on first use (as Qt Serial Port
// loads it): the window maps it only once Port settings lists or watches
// the ports, a send to a port never.
#pragma once

#include <libudev.h>

#include <string>

namespace zel {

struct UdevLibrary {
    decltype(&udev_new) newContext = nullptr;
    decltype(&udev_unref) unrefContext = nullptr;
    decltype(&udev_device_new_from_syspath) deviceFromSyspath = nullptr;
    decltype(&udev_device_unref) unrefDevice = nullptr;
    decltype(&udev_device_get_parent) parent = nullptr;
    decltype(&udev_device_get_parent_with_subsystem_devtype) parentWithSubsystem = nullptr;
    decltype(&udev_device_get_subsystem) subsystem = nullptr;
    decltype(&udev_device_get_sysname) sysname = nullptr;
    decltype(&udev_device_get_devnode) devnode = nullptr;
    decltype(&udev_device_get_driver) driver = nullptr;
    decltype(&udev_device_get_property_value) propertyValue = nullptr;
    decltype(&udev_device_get_action) action = nullptr;
    decltype(&udev_monitor_new_from_netlink) newMonitor = nullptr;
    decltype(&udev_monitor_unref) unrefMonitor = nullptr;
    decltype(&udev_monitor_filter_add_match_subsystem_devtype) monitorMatch = nullptr;
    decltype(&udev_monitor_enable_receiving) monitorEnable = nullptr;
    decltype(&udev_monitor_get_fd) monitorDescriptor = nullptr;
    decltype(&udev_monitor_receive_device) monitorReceive = nullptr;

    // The calls, loaded once for the process and never unloaded; null when
    // libudev or one of its calls is missing, with error saying why.
    static const UdevLibrary* Load(std::string& error);
};

} // namespace zel
