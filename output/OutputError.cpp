/*
 * Turns a failed send into one English text that says what went wrong and, in most cases, what to
 * do next. DescribeOutputFailure picks the port or the queue branch from directToPort. The port
 * branch goes by result first and then by the errno value in systemError; the queue branch looks
 * for a refused data format before it considers result. The functions keep no state and build
 * their text from their arguments and the port timeout constant, so they can be called in any
 * order.
 */
#include "output/OutputError.h"

#include "output/CPrintOut.h"
#include "output/OutputTimeouts.h"

#include <cerrno>
#include <cups/ipp.h>

namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// "/dev/ttyUSB0" gives "ttyUSB0"; a name without a slash comes back whole, and a path ending in a
// slash gives an empty string, which matches none of the device prefixes.
std::string LastPathPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Expects the bare device name: with its directory in front, "/dev/ttyUSB0" would not match.
bool IsUsbSerialAdapter(const std::string& device)
{
    return device.starts_with("ttyUSB") || device.starts_with("ttyACM");
}

// Debian grants serial lines to dialout and printer ports to lp.
const char* AccessGroup(const std::string& device)
{
    if (IsUsbSerialAdapter(device) || device.starts_with("ttyS"))
        return "dialout";
    if (device.starts_with("lp"))
        return "lp";
    // Null means that no group is known for this kind of device; the caller must test for it
    // before joining it to a string.
    return nullptr;
}

std::string AccessAdvice(const std::string& port)
{
    const char* group = AccessGroup(LastPathPart(port));
    if (group == nullptr)
        return "Ask your administrator for read and write access to " + port + " (a udev rule can grant it).";
    // The leading std::string makes the + operators join text, since two character pointers cannot
    // be added. For /dev/ttyACM0 the command reads: sudo usermod -aG dialout "$USER". The new
    // login is needed because a running session keeps its old groups.
    return std::string("Add your user to the group ") + group + " (sudo usermod -aG " + group +
           " \"$USER\"), then log in again.";
}

// Said instead of "no such port" or "in use": the adapter is there, but the
// braille display driver holds it. brltty is needed by its users, so the
// advice is to make it leave this adapter alone, not to remove it.
std::string BrailleDriverAdvice(const OutputFailure& failure)
{
    return "The USB serial adapter " + failure.destination + " is not available (" + failure.detail +
           "), and brltty, the braille display driver, is running: it may have claimed the adapter as a braille "
           "display. Tell brltty to leave this adapter alone: set braille-driver in /etc/brltty.conf to the "
           "driver of your braille display instead of auto, or turn off the line of brltty's udev rule that "
           "names this adapter's USB vendor and product id; then unplug the adapter and plug it in again.";
}

std::string DescribeOpenPortFailure(const OutputFailure& failure)
{
    const std::string& port = failure.destination;
    // Tested ahead of the switch, so for a USB serial adapter the running driver decides the
    // advice, whatever systemError holds.
    if (failure.brailleDriverRunning && IsUsbSerialAdapter(LastPathPart(port)))
        return BrailleDriverAdvice(failure);
    switch (failure.systemError) {
    // ENXIO and ENODEV can come from a device node that exists with no device behind it, so they
    // share the answer for a missing path.
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return "There is no port " + Quoted(port) + " (" + failure.detail +
               "). List the ports with \"zelctl list\".";
    case EACCES:
    case EPERM:
        return "No permission to use the port " + port + " (" + failure.detail + "). " + AccessAdvice(port);
    case EWOULDBLOCK:
    case EBUSY:
        return "The port " + port + " is in use by another program. Close that program and try again.";
    case EISDIR:
        return Quoted(port) + " is a folder, not a port. List the ports with \"zelctl list\".";
    case EIO:
        return "The port " + port + " does not respond (" + failure.detail +
               "): the device may have been unplugged or hung up. Connect it again, then try again.";
    default:
        return "Cannot open the port " + port + " (" + failure.detail + ").";
    }
}

std::string DescribePortFailure(int result, const OutputFailure& failure)
{
    const std::string& port = failure.destination;
    switch (result) {
    case CPrintOut::kCannotOpen:
        return DescribeOpenPortFailure(failure);
    case CPrintOut::kSettingsUnreadable:
        return "Cannot read the line settings of " + port + " (" + failure.detail +
               "). Check that it is a serial port.";
    case CPrintOut::kSettingsRefused:
        return "The port " + port + " does not take 9600 baud, 8 data bits, no parity, 1 stop bit with XON/XOFF (" +
               failure.detail + "). Check that it is a serial port that supports these settings.";
    }
    // Reached for every result not handled above, so a new result code without its own case would
    // be reported as a write failure.
    if (failure.systemError == ETIMEDOUT) {
        // Taken from the constant that sets the limit, so the text follows a change to it; the
        // cast drops fractions, and 2500 ms would read as 2 seconds.
        return "The frame did not leave " + port + " within " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kPortSendTimeout).count()) +
               " seconds: the printer may be holding the line (XOFF), switched off or disconnected. "
               "Check the printer and its cable, then try again.";
    }
    return "Writing to " + port + " failed (" + failure.detail + "). Check the printer and its cable, then try again.";
}

std::string DescribeOpenQueueFailure(const OutputFailure& failure)
{
    const std::string& queue = failure.destination;
    switch (failure.spoolerStatus) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return "Cannot reach the print server for " + queue + " (" + failure.detail + "). Check that CUPS is running.";
    case IPP_STATUS_ERROR_NOT_FOUND:
        return "There is no printer " + Quoted(queue) + ". List the printers with \"zelctl list\".";
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return "The printer " + queue + " does not accept jobs. Let it accept them with \"cupsaccept " + queue +
               "\", then try again.";
    default:
        return "Cannot print to " + queue + " (" + failure.detail + ").";
    }
}

std::string RawDataRefused(const std::string& queue)
{
    return "The printer " + queue +
           " does not take raw data, and the frame must reach the printer unchanged. Send it directly to the "
           "printer's port instead (\"Output directly to port\", or zelctl --port DEVICE).";
}

std::string DescribeQueueFailure(int result, const OutputFailure& failure)
{
    // Comes before the test of result, so a refused format leads to the advice to use the port
    // whether or not result is kCannotOpen.
    if (failure.spoolerStatus == IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED)
        return RawDataRefused(failure.destination);
    if (result == CPrintOut::kCannotOpen)
        return DescribeOpenQueueFailure(failure);
    return "The print server did not take the frame for " + failure.destination + " (" + failure.detail +
           "). Check the printer with \"lpstat -p " + failure.destination + "\", then try again.";
}

} // namespace

// Call it only after a failed send: no value of result is treated as success, so some failure text
// always comes back.
std::string DescribeOutputFailure(int result, const OutputFailure& failure)
{
    return failure.directToPort ? DescribePortFailure(result, failure) : DescribeQueueFailure(result, failure);
}
