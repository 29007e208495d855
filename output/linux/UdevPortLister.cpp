#include "output/linux/UdevPortLister.h"

#include "output/linux/PortSubsystems.h"
#include "output/linux/UdevLibrary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <memory>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zel {

namespace {

struct UdevUnref {
    const UdevLibrary* calls;
    void operator()(udev* context) const { calls->unrefContext(context); }
    void operator()(udev_device* device) const { calls->unrefDevice(device); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevUnref>;

std::string_view Text(const char* value)
{
    return value != nullptr ? value : "";
}

bool IsNumber(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// lp followed by a number: lp0, lp1, ...
bool IsPrinterPortName(std::string_view name)
{
    return name.starts_with("lp") && IsNumber(name.substr(2));
}

// Serial lines that have no device behind them: Bluetooth RFCOMM, the
// tty0tty null modem, the USB gadget serial driver. Every other such
// terminal is a console or a pseudo-terminal.
bool IsSerialLineOfNoDevice(std::string_view name)
{
    constexpr std::string_view rfcomm = "rfcomm";
    if (name.starts_with(rfcomm)) {
        const std::string_view number = name.substr(rfcomm.size());
        return IsNumber(number) && number.size() <= 3 && std::stoi(std::string(number)) <= 255;
    }
    return name.starts_with("tnt") || name.starts_with("ttyGS");
}

// A terminal with no device behind it (a virtual console, the pseudo-
// terminal multiplexer, ...), told by its path alone: reading the details
// of each of them took a third of a listing.
bool IsTerminalOfNoPort(std::string_view syspath)
{
    constexpr std::string_view deviceless = "/sys/devices/virtual/tty/";
    return syspath.starts_with(deviceless) && !IsSerialLineOfNoDevice(syspath.substr(deviceless.size()));
}

// The 8250 driver makes a port for every address a UART might sit at;
// only the kernel's probe of the chip tells a real one.
bool IsUart(const char* node)
{
    const int fd = open(node, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct serial{};
    const bool known = ioctl(fd, TIOCGSERIAL, &serial) == 0 && serial.type != PORT_UNKNOWN;
    close(fd);
    return known;
}

// A port the 8250 driver made at an address where no UART answers the
// kernel's probe, told by its path and its node (/dev/ttyS1) without
// asking libudev: most machines have three or more of them.
bool IsEightTwoFiftyWithoutUart(std::string_view syspath)
{
    constexpr std::string_view platformPorts = "/sys/devices/platform/serial8250/";
    if (!syspath.starts_with(platformPorts))
        return false;
    const std::string node = "/dev/" + std::string(syspath.substr(syspath.rfind('/') + 1));
    return !IsUart(node.c_str());
}

// The device that drives a serial line. Newer kernels put the serial core's
// own devices (the port and its controller) between the two.
udev_device* SerialDriverDevice(const UdevLibrary& calls, udev_device* line)
{
    udev_device* parent = calls.parent(line);
    while (parent != nullptr && Text(calls.subsystem(parent)) == "serial-base")
        parent = calls.parent(parent);
    return parent;
}

bool IsSerialPort(const UdevLibrary& calls, udev_device* line, const char* node)
{
    if (calls.parent(line) == nullptr)
        return IsSerialLineOfNoDevice(Text(calls.sysname(line)));
    udev_device* driven = SerialDriverDevice(calls, line);
    return driven == nullptr || Text(calls.driver(driven)) != "serial8250" || IsUart(node);
}

bool IsCharacterDevice(const char* node)
{
    struct stat status {};
    return stat(node, &status) == 0 && S_ISCHR(status.st_mode);
}

bool IsPort(const UdevLibrary& calls, udev_device* device, const char* node)
{
    if (node == nullptr || !IsCharacterDevice(node))
        return false;
    if (Text(calls.subsystem(device)) == "tty")
        return IsSerialPort(calls, device, node);
    return IsPrinterPortName(Text(calls.sysname(device)));
}

// The database's name where it has one, else what the device says of
// itself (udev writes its spaces as underscores).
std::string Name(const UdevLibrary& calls, udev_device* device, const char* fromDatabase, const char* fromDevice)
{
    if (const char* known = calls.propertyValue(device, fromDatabase))
        return known;
    std::string name(Text(calls.propertyValue(device, fromDevice)));
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string MakerAndModel(const UdevLibrary& calls, udev_device* device)
{
    const std::string maker = Name(calls, device, "ID_VENDOR_FROM_DATABASE", "ID_VENDOR");
    const std::string model = Name(calls, device, "ID_MODEL_FROM_DATABASE", "ID_MODEL");
    return maker.empty() || model.empty() ? maker + model : maker + " " + model;
}

// One line for one column of zelctl list: blanks of any kind as single spaces.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// A serial adapter's line carries its USB device's names; a USB printer
// port does not, its USB device does.
std::string Description(const UdevLibrary& calls, udev_device* port)
{
    std::string text = MakerAndModel(calls, port);
    udev_device* usb = calls.parentWithSubsystem(port, "usb", "usb_device");
    if (text.empty() && usb != nullptr)
        text = MakerAndModel(calls, usb);
    return OneLine(text);
}

DestinationList Failed(std::string error)
{
    DestinationList list;
    list.failure = {.step = SendStep::ListPorts, .cause = SendCause::ListFailed, .platformText = std::move(error)};
    return list;
}

DestinationList Failed(const std::string& what, int error)
{
    return Failed(what + ": " + std::strerror(error));
}

// A class's link (../../devices/...) as the device's own path; the link
// itself where it leads elsewhere, for libudev to follow.
std::string DevicePath(const std::string& link, std::string_view target)
{
    const std::size_t devices = target.find("devices/");
    return devices == std::string_view::npos ? link : "/sys/" + std::string(target.substr(devices));
}

struct PortDevice {
    std::string path;
    std::string description;
};

// Sorted by path, each once: a path listed twice keeps the entry that
// names its device.
DestinationList SortedList(std::vector<PortDevice> ports)
{
    std::sort(ports.begin(), ports.end(), [](const PortDevice& a, const PortDevice& b) {
        return a.path != b.path ? a.path < b.path : a.description > b.description;
    });
    DestinationList list;
    for (PortDevice& port : ports) {
        if (!list.names.empty() && list.names.back() == port.path)
            continue;
        list.names.push_back(port.path);
        if (!port.description.empty())
            list.descriptions.emplace(port.path, std::move(port.description));
    }
    return list;
}

// The devices of a class by where they are in /sys/devices, read from the
// class's links: what is told by its path alone is then passed by without
// asking libudev, whose scan reads each device's folder. A class of a driver
// that is not loaded has no folder.
int AddDevicesOfClass(const char* subsystem, std::vector<std::string>& devices)
{
    const std::string folder = std::string("/sys/class/") + subsystem;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries)
        return errno == ENOENT ? 0 : errno;
    while (const dirent* entry = readdir(entries.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string link = folder + "/" + entry->d_name;
        char target[PATH_MAX];
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        devices.push_back(length > 0 ? DevicePath(link, std::string_view(target, static_cast<std::size_t>(length))) : link);
    }
    return 0;
}

} // namespace

DestinationList UdevPortLister::List()
{
    std::string loadError;
    const UdevLibrary* calls = UdevLibrary::Load(loadError);
    if (calls == nullptr)
        return Failed("cannot use udev: " + loadError);
    const UdevPtr<udev> context(calls->newContext(), {calls});
    if (!context)
        return Failed("cannot use udev", errno);
    std::vector<std::string> devices;
    for (const char* subsystem : kPortSubsystems) {
        if (const int error = AddDevicesOfClass(subsystem, devices); error != 0)
            return Failed(std::string("cannot read /sys/class/") + subsystem, error);
    }

    std::vector<PortDevice> ports;
    bool terminals = false;
    for (const std::string& syspath : devices) {
        if (IsTerminalOfNoPort(syspath) || IsEightTwoFiftyWithoutUart(syspath)) {
            terminals = true;
            continue;
        }
        // A device unplugged since the folder was read is no port any more.
        const UdevPtr<udev_device> device(calls->deviceFromSyspath(context.get(), syspath.c_str()), {calls});
        if (!device)
            continue;
        terminals = terminals || Text(calls->subsystem(device.get())) == "tty";
        const char* node = calls->devnode(device.get());
        if (IsPort(*calls, device.get(), node))
            ports.push_back({node, Description(*calls, device.get())});
    }
    // Every Linux system has terminals (tty, console): none means that
    // udev could not see the devices at all.
    if (!terminals)
        return Failed("udev finds no devices at all: is /sys mounted?");
    return SortedList(std::move(ports));
}

} // namespace zel
