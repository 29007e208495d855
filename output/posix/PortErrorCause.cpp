/*
 * Turns the step that failed and its errno into a SendCause. The step decides first; errno counts
 * only for writes and for steps without a case of their own, and the port's kind only for a write
 * that timed out. The braille driver check reuses the same errno sorting.
 */
#include "output/posix/PortErrorCause.h"

#include <cerrno>

namespace zel {

namespace {

SendCause OpenCause(int error)
{
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return SendCause::NoSuchPort;
    case EACCES:
    case EPERM:
        return SendCause::AccessDenied;
    // flock with LOCK_NB reports a held lock as EWOULDBLOCK; EBUSY comes from a line in exclusive
    // use.
    case EWOULDBLOCK:
    case EBUSY:
        return SendCause::PortInUse;
    case EISDIR:
        return SendCause::PortIsFolder;
    case EIO:
        return SendCause::PortNotResponding;
    default:
        return SendCause::CannotOpenPort;
    }
}

SendCause WriteCause(int error, PortKind kind)
{
    // A write cut short by a caught signal (EINTR) counts as WriteFailed too.
    if (error != ETIMEDOUT)
        return SendCause::WriteFailed;
    return kind == PortKind::Terminal ? SendCause::LineHeld : SendCause::DeviceNotTaking;
}

std::string LastPathPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SendCause PortErrorCause(SendStep step, int error, PortKind kind)
{
    switch (step) {
    case SendStep::None:
        return SendCause::None;
    case SendStep::CheckPort:
        return SendCause::NotAPort;
    case SendStep::ReadLineSettings:
        return SendCause::LineSettingsUnreadable;
    case SendStep::ApplyLineSettings:
    case SendStep::ReadBackLineSettings:
    case SendStep::CheckLineSettings:
        return SendCause::LineSettingsRefused;
    case SendStep::WritePort:
        return WriteCause(error, kind);
    default:
        // Opening, locking and claiming the line land here, so a refused lock becomes PortInUse.
        return OpenCause(error);
    }
}

bool MayBeClaimedByBrailleDriver(const std::string& path, int error)
{
    const std::string device = LastPathPart(path);
    const bool usbSerialAdapter = device.starts_with("ttyUSB") || device.starts_with("ttyACM");
    const SendCause cause = OpenCause(error);
    return usbSerialAdapter && (cause == SendCause::NoSuchPort || cause == SendCause::PortInUse);
}

} // namespace zel
