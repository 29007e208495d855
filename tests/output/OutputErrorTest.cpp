/*
 * Checks the sentence that DescribeOutputFailure builds from a result code and an OutputFailure.
 * Two helpers fill in the failure, one for a device path with an errno, the other for a print
 * queue with an IPP status, and a table pairs each failure with a fragment of the advice expected.
 * One loop then runs the rows and looks for both the fragment and the destination in the sentence.
 * The test itself sends nothing: the failures are made by hand.
 */
#include "output/CPrintOut.h"
#include "output/OutputError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cups/ipp.h>

namespace {

// error is an errno value, or 0 for a step that failed without one, as in the "settings refused"
// row. brailleDriverRunning changes the advice only for some ports: with it set, ENOENT must give
// the udev rule for /dev/ttyACM0 but still "zelctl list" for /dev/ttyS0.
OutputFailure PortFailure(const std::string& port, int error, bool brailleDriverRunning = false)
{
    OutputFailure failure;
    failure.destination = port;
    failure.directToPort = 1;
    failure.systemError = error;
    failure.detail = "some detail";
    failure.brailleDriverRunning = brailleDriverRunning;
    return failure;
}

// directToPort and systemError keep their defaults, so a queue row carries its cause in
// spoolerStatus alone.
OutputFailure QueueFailure(const std::string& queue, int status)
{
    OutputFailure failure;
    failure.destination = queue;
    failure.spoolerStatus = status;
    failure.detail = "some detail";
    return failure;
}

TEST(DescribeOutputFailure, SaysWhatToDo)
{
    const struct {
        const char* name;
        // Tells which step failed, which the errno does not: EIO on /dev/ttyUSB0 must give "does
        // not respond" with kCannotOpen, "serial port" with kSettingsUnreadable and "cable" with
        // kWriteFailed.
        int result;
        OutputFailure failure;
        const char* advice;
    } cases[] = {
        {"serial port, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB0", EACCES), "group dialout"},
        {"ACM port, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/ttyACM1", EACCES), "group dialout"},
        {"built-in serial port, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/ttyS0", EPERM), "group dialout"},
        {"USB printer port, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/usb/lp0", EACCES), "group lp"},
        {"parallel port, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/lp0", EACCES), "group lp"},
        {"other device, no permission", CPrintOut::kCannotOpen, PortFailure("/dev/serial/by-id/x", EACCES), "read and write access to /dev/serial/by-id/x"},
        {"no such port", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB7", ENOENT), "zelctl list"},
        {"port locked", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB0", EWOULDBLOCK), "in use by another program"},
        {"port busy", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB0", EBUSY), "in use by another program"},
        {"adapter busy, brltty running", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB0", EBUSY, true), "/etc/brltty.conf"},
        {"adapter gone, brltty running", CPrintOut::kCannotOpen, PortFailure("/dev/ttyACM0", ENOENT, true), "udev rule"},
        {"built-in port gone, brltty running", CPrintOut::kCannotOpen, PortFailure("/dev/ttyS0", ENOENT, true), "zelctl list"},
        {"a folder", CPrintOut::kCannotOpen, PortFailure("/dev", EISDIR), "is a folder, not a port"},
        {"hung-up line", CPrintOut::kCannotOpen, PortFailure("/dev/ttyUSB0", EIO), "does not respond"},
        {"settings unreadable", CPrintOut::kSettingsUnreadable, PortFailure("/dev/ttyUSB0", EIO), "serial port"},
        {"settings refused", CPrintOut::kSettingsRefused, PortFailure("/dev/ttyUSB0", 0), "9600 baud"},
        {"stalled line", CPrintOut::kWriteFailed, PortFailure("/dev/ttyUSB0", ETIMEDOUT), "XOFF"},
        {"write error", CPrintOut::kWriteFailed, PortFailure("/dev/ttyUSB0", EIO), "cable"},
        {"no such printer", CPrintOut::kCannotOpen, QueueFailure("Zel", IPP_STATUS_ERROR_NOT_FOUND), "zelctl list"},
        {"rejecting printer", CPrintOut::kCannotOpen, QueueFailure("Zel", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS), "cupsaccept Zel"},
        {"server down", CPrintOut::kCannotOpen, QueueFailure("Zel", IPP_STATUS_ERROR_SERVICE_UNAVAILABLE), "CUPS is running"},
        {"raw data refused at the start", CPrintOut::kCannotOpen, QueueFailure("Zel", IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED), "directly to the printer's port"},
        {"raw data refused at the end", CPrintOut::kDocumentRefused, QueueFailure("Zel", IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED), "directly to the printer's port"},
        {"document refused", CPrintOut::kDocumentRefused, QueueFailure("Zel", IPP_STATUS_ERROR_INTERNAL), "lpstat -p Zel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sentence = DescribeOutputFailure(c.result, c.failure);
        EXPECT_NE(sentence.find(c.advice), std::string::npos) << sentence;
        // The match is case-sensitive, so "zelctl list" does not count as naming the queue Zel.
        EXPECT_NE(sentence.find(c.failure.destination), std::string::npos) << sentence;
    }
}

} // namespace
