#include "output/CPrintOut.h"

#include "output/LineSettings.h"
#include "output/OutputPlatform.h"
#include "output/OutputTimeouts.h"
#include "output/PortWrite.h"
#include "output/SpoolerJob.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

CPrintOut::CPrintOut() : CPrintOut(OutputPlatform::Real()) {}

CPrintOut::CPrintOut(const OutputPlatform& platform) : platform(platform) {}

int CPrintOut::Output(const std::uint8_t* buffer, std::size_t byteCount, int directToPort, const std::string& name)
{
    this->directToPort = directToPort;
    failure = OutputFailure{};
    failure.destination = name;
    failure.directToPort = directToPort;
    queuePaused = false;

    const int opened = this->directToPort ? OpenPort(name) : OpenSpooler(name);
    if (opened != kOk)
        return opened;
    if (this->directToPort) {
        const int written = WritePort(buffer, byteCount);
        ClosePort();
        return written;
    }
    const int written = WriteSpooler(buffer, byteCount);
    const int closed = CloseSpooler();
    return written != kOk ? written : closed;
}

int CPrintOut::OpenSpooler(const std::string& name)
{
    handle.queue = name;
    if (!handle.spooler.Open())
        return RecordSpoolerFailure(kCannotOpen, "cannot send to the printer");
    const int result = StartJob();
    if (result != kOk) {
        CancelJob();
        handle.spooler.Close();
    }
    return result;
}

int CPrintOut::StartJob()
{
    http_t* http = handle.spooler.Http();
    const QueueState state = QueryQueue(http, handle.queue);
    if (!state.ok)
        return RecordSpoolerFailure(kCannotOpen, "cannot use the printer");
    queuePaused = state.paused;
    handle.jobId = CreateJob(http, handle.queue);
    if (handle.jobId == 0)
        return RecordSpoolerFailure(kCannotOpen, "cannot create a job on");
    if (platform.StartDocument(http, handle.queue.c_str(), handle.jobId) != HTTP_STATUS_CONTINUE)
        return RecordSpoolerFailure(kCannotOpen, "cannot start the document on");
    return kOk;
}

int CPrintOut::WriteSpooler(const std::uint8_t* buffer, std::size_t byteCount)
{
    if (cupsWriteRequestData(handle.spooler.Http(), reinterpret_cast<const char*>(buffer), byteCount) ==
        HTTP_STATUS_CONTINUE)
        return kOk;
    const int result = RecordSpoolerFailure(kDocumentRefused, "cannot send the document to");
    CancelJob();
    return result;
}

int CPrintOut::CloseSpooler()
{
    int result = kOk;
    if (handle.jobId != 0 && cupsFinishDocument(handle.spooler.Http(), handle.queue.c_str()) > IPP_STATUS_OK_CONFLICTING) {
        result = RecordSpoolerFailure(kDocumentRefused, "the print server refused the document for");
        CancelJob();
    }
    handle.jobId = 0;
    handle.spooler.Close();
    return result;
}

void CPrintOut::CancelJob()
{
    if (handle.jobId != 0)
        cupsCancelJob2(handle.spooler.Http(), handle.queue.c_str(), handle.jobId, 0);
    handle.jobId = 0;
}

int CPrintOut::RecordSpoolerFailure(int result, const std::string& what)
{
    failure.spoolerStatus = handle.spooler.Status();
    failure.detail = what + " " + handle.queue + ": " + handle.spooler.ErrorText();
    return result;
}

int CPrintOut::OpenPort(const std::string& name)
{
    handle.fd = open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle.fd < 0)
        return RecordOpenFailure(errno, "cannot open " + name);
    handle.terminal = isatty(handle.fd);
    int result = LockPort();
    if (result == kOk && handle.terminal)
        result = ConfigureSerialLine();
    if (result != kOk)
        ClosePort();
    return result;
}

int CPrintOut::LockPort()
{
    // Non-blocking: a port held by another program is an error to report,
    // not something to wait for.
    if (flock(handle.fd, LOCK_EX | LOCK_NB) != 0)
        return RecordOpenFailure(errno, "cannot lock " + failure.destination);
    if (handle.terminal && ioctl(handle.fd, TIOCEXCL) != 0)
        return RecordOpenFailure(errno, "cannot get exclusive use of " + failure.destination);
    return kOk;
}

int CPrintOut::ConfigureSerialLine()
{
    const std::string& name = failure.destination;
    termios current{};
    if (platform.GetLineSettings(handle.fd, current) != 0)
        return RecordPortFailure(kSettingsUnreadable, errno, "cannot read the line settings of " + name);
    const termios wanted = PrinterLineSettings(current);
    if (platform.SetLineSettings(handle.fd, wanted) != 0)
        return RecordPortFailure(kSettingsRefused, errno, "cannot apply the line settings to " + name);
    termios applied{};
    if (platform.GetLineSettings(handle.fd, applied) != 0)
        return RecordPortFailure(kSettingsRefused, errno, "cannot read back the line settings of " + name);
    if (!HasPrinterLineSettings(applied, wanted))
        return RecordPortFailure(kSettingsRefused, 0, name + " did not take all of 9600 baud 8N1 raw with XON/XOFF");
    return kOk;
}

int CPrintOut::WritePort(const std::uint8_t* buffer, std::size_t byteCount)
{
    const PortDeadline deadline = std::chrono::steady_clock::now() + kPortSendTimeout;
    int error = WriteAll(handle.fd, buffer, byteCount, deadline);
    if (error == 0 && handle.terminal)
        error = WaitUntilSent(handle.fd, deadline);
    if (error == 0)
        return kOk;
    // Whatever is still queued would otherwise keep close() waiting on a
    // stalled line.
    if (handle.terminal)
        tcflush(handle.fd, TCOFLUSH);
    return RecordPortFailure(kWriteFailed, error, "cannot write to " + failure.destination);
}

void CPrintOut::ClosePort()
{
    // Exclusive use would otherwise outlast us while another program,
    // such as a terminal monitor, still has the line open.
    if (handle.fd < 0)
        return;
    if (handle.terminal)
        ioctl(handle.fd, TIOCNXCL);
    close(handle.fd);
    handle.fd = -1;
    handle.terminal = false;
}

int CPrintOut::RecordOpenFailure(int error, const std::string& what)
{
    // brltty takes USB serial adapters that share ids with braille
    // displays: the port is then busy, or gone from /dev altogether.
    const bool mayBeClaimed = error == ENOENT || error == ENODEV || error == ENXIO || error == EBUSY ||
                              error == EWOULDBLOCK;
    failure.brailleDriverRunning = mayBeClaimed && platform.BrailleDriverRunning();
    return RecordPortFailure(kCannotOpen, error, what);
}

int CPrintOut::RecordPortFailure(int result, int error, const std::string& what)
{
    failure.systemError = error;
    failure.detail = error != 0 ? what + ": " + std::strerror(error) : what;
    return result;
}
