// How the POSIX port writer names the cause of an errno: what the user is
// told depends on it alone.
#include "output/posix/PortErrorCause.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zel::test {

namespace {

// The errno alone does not settle the cause: EIO is PortNotResponding at OpenPort,
// LineSettingsUnreadable at ReadLineSettings, LineSettingsRefused at ReadBackLineSettings and
// WriteFailed at WritePort. The EROFS row covers an open error without a more exact cause, which
// becomes CannotOpenPort.
TEST(PortErrorCause, NamesTheCauseOfEachErrnoAtEachStep)
{
    const struct {
        SendStep step;
        // 0 where no system call failed and a check turned the port down, as at CheckPort and
        // CheckLineSettings.
        int error;
        // Decides between the two ETIMEDOUT rows: LineHeld for a Terminal, DeviceNotTaking for a
        // Device.
        PortKind kind;
        SendCause cause;
    } cases[] = {
        {SendStep::CheckPort, 0, PortKind::Disk, SendCause::NotAPort},
        {SendStep::OpenPort, ENOENT, PortKind::Unknown, SendCause::NoSuchPort},
        {SendStep::OpenPort, ENXIO, PortKind::Unknown, SendCause::NoSuchPort},
        {SendStep::OpenPort, ENODEV, PortKind::Unknown, SendCause::NoSuchPort},
        {SendStep::OpenPort, EACCES, PortKind::Unknown, SendCause::AccessDenied},
        {SendStep::OpenPort, EPERM, PortKind::Unknown, SendCause::AccessDenied},
        {SendStep::LockPort, EWOULDBLOCK, PortKind::Terminal, SendCause::PortInUse},
        {SendStep::ClaimLine, EBUSY, PortKind::Terminal, SendCause::PortInUse},
        {SendStep::OpenPort, EISDIR, PortKind::Unknown, SendCause::PortIsFolder},
        {SendStep::OpenPort, EIO, PortKind::Unknown, SendCause::PortNotResponding},
        {SendStep::OpenPort, EROFS, PortKind::Unknown, SendCause::CannotOpenPort},
        {SendStep::ReadLineSettings, EIO, PortKind::Terminal, SendCause::LineSettingsUnreadable},
        {SendStep::ApplyLineSettings, EINVAL, PortKind::Terminal, SendCause::LineSettingsRefused},
        {SendStep::ReadBackLineSettings, EIO, PortKind::Terminal, SendCause::LineSettingsRefused},
        {SendStep::CheckLineSettings, 0, PortKind::Terminal, SendCause::LineSettingsRefused},
        {SendStep::WritePort, ETIMEDOUT, PortKind::Terminal, SendCause::LineHeld},
        {SendStep::WritePort, ETIMEDOUT, PortKind::Device, SendCause::DeviceNotTaking},
        {SendStep::WritePort, EIO, PortKind::Terminal, SendCause::WriteFailed},
    };
    for (const auto& c : cases) {
        // The kind is not in the trace, so both ETIMEDOUT rows at WritePort carry the same text.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + ", errno " + std::to_string(c.error));
        EXPECT_EQ(PortErrorCause(c.step, c.error, c.kind), c.cause);
    }
}

// Name and errno must both fit: ttyUSB0 counts with ENOENT but not with EACCES, and ttyS0 does not
// count even with ENOENT. The port need not be in /dev, as /tmp/x/ttyUSB0 shows, so a test can use
// a link of that name in a temporary folder.
TEST(PortErrorCause, OnlyAMissingOrBusyUsbSerialAdapterMayBeTheBrailleDriversOwn)
{
    const struct {
        const char* path;
        int error;
        bool mayBeClaimed;
    } cases[] = {
        {"/dev/ttyUSB0", ENOENT, true},
        {"/dev/ttyACM0", EBUSY, true},
        {"/tmp/x/ttyUSB0", EWOULDBLOCK, true},
        {"/dev/ttyUSB0", EACCES, false},
        {"/dev/ttyS0", ENOENT, false},
        {"/dev/usb/lp0", EBUSY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MayBeClaimedByBrailleDriver(c.path, c.error), c.mayBeClaimed);
    }
}

} // namespace

} // namespace zel::test
