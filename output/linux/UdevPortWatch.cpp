#include "output/linux/UdevPortWatch.h"

#include "output/linux/PortSubsystems.h"
#include "output/linux/UdevLibrary.h"

#include <string>
#include <string_view>

namespace zel {

std::unique_ptr<PortWatch> UdevPortWatch::Start()
{
    std::string error;
    const UdevLibrary* calls = UdevLibrary::Load(error);
    if (calls == nullptr)
        return nullptr;
    udev* context = calls->newContext();
    if (context == nullptr)
        return nullptr;
    // "udev", not "kernel": a node is ready, with its links and rights, only
    // once udev has handled the kernel's event.
    udev_monitor* monitor = calls->newMonitor(context, "udev");
    bool watching = monitor != nullptr;
    for (const char* subsystem : kPortSubsystems)
        watching = watching && calls->monitorMatch(monitor, subsystem, nullptr) >= 0;
    watching = watching && calls->monitorEnable(monitor) >= 0;
    if (!watching) {
        calls->unrefMonitor(monitor);
        calls->unrefContext(context);
        return nullptr;
    }
    return std::unique_ptr<PortWatch>(new UdevPortWatch(*calls, context, monitor));
}

UdevPortWatch::UdevPortWatch(const UdevLibrary& calls, udev* context, udev_monitor* monitor)
    : calls(calls), context(context), monitor(monitor)
{
}

UdevPortWatch::~UdevPortWatch()
{
    calls.unrefMonitor(monitor);
    calls.unrefContext(context);
}

int UdevPortWatch::Descriptor() const
{
    return calls.monitorDescriptor(monitor);
}

// The monitor's socket does not block: it ends with null once read empty.
// A changed device (its rights, its properties) neither comes nor goes.
bool UdevPortWatch::TakeReports()
{
    bool cameOrWent = false;
    while (udev_device* device = calls.monitorReceive(monitor)) {
        const char* action = calls.action(device);
        cameOrWent = cameOrWent || action == nullptr || std::string_view(action) != "change";
        calls.unrefDevice(device);
    }
    return cameOrWent;
}

} // namespace zel
