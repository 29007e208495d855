#include "output/linux/UdevLibrary.h"

#include <dlfcn.h>

namespace zel {

namespace {

// The name of the library's current ABI: libudev-dev's unversioned link
// is not on a user's system.
constexpr char kLibraryFile[] = "libudev.so.1";

struct Loaded {
    UdevLibrary calls;
    std::string error;
};

template <typename Function>
void Find(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && error.empty())
        error = std::string(kLibraryFile) + " has no " + name;
}

Loaded LoadCalls()
{
    Loaded loaded;
    // Bound at once: a library that lacks a call fails here, not in the
    // middle of a listing.
    void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        loaded.error = why != nullptr ? why : std::string("cannot load ") + kLibraryFile;
        return loaded;
    }
    UdevLibrary& calls = loaded.calls;
    std::string& error = loaded.error;
    Find(library, "udev_new", calls.newContext, error);
    Find(library, "udev_unref", calls.unrefContext, error);
    Find(library, "udev_device_new_from_syspath", calls.deviceFromSyspath, error);
    Find(library, "udev_device_unref", calls.unrefDevice, error);
    Find(library, "udev_device_get_parent", calls.parent, error);
    Find(library, "udev_device_get_parent_with_subsystem_devtype", calls.parentWithSubsystem, error);
    Find(library, "udev_device_get_subsystem", calls.subsystem, error);
    Find(library, "udev_device_get_sysname", calls.sysname, error);
    Find(library, "udev_device_get_devnode", calls.devnode, error);
    Find(library, "udev_device_get_driver", calls.driver, error);
    Find(library, "udev_device_get_property_value", calls.propertyValue, error);
    Find(library, "udev_device_get_action", calls.action, error);
    Find(library, "udev_monitor_new_from_netlink", calls.newMonitor, error);
    Find(library, "udev_monitor_unref", calls.unrefMonitor, error);
    Find(library, "udev_monitor_filter_add_match_subsystem_devtype", calls.monitorMatch, error);
    Find(library, "udev_monitor_enable_receiving", calls.monitorEnable, error);
    Find(library, "udev_monitor_get_fd", calls.monitorDescriptor, error);
    Find(library, "udev_monitor_receive_device", calls.monitorReceive, error);
    return loaded;
}

} // namespace

const UdevLibrary* UdevLibrary::Load(std::string& error)
{
    // A static's first use is thread-safe: the port list and the watch may
    // ask at once.
    static const Loaded loaded = LoadCalls();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.calls : nullptr;
}

} // namespace zel
