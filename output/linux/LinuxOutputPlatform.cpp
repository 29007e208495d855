/*
 * Hands out the port writer, port list and port watch used on Linux. The calls and the spooler are
 * kept by reference, so both must outlive the platform.
 */
#include "output/linux/LinuxOutputPlatform.h"

#include "output/posix/PosixPortWriter.h"
#include "output/linux/UdevPortLister.h"
#include "output/linux/UdevPortWatch.h"

namespace zel {

LinuxOutputPlatform::LinuxOutputPlatform(const TerminalCalls& calls, const Spooler& spooler)
    : calls(calls), spooler(spooler)
{
}

std::unique_ptr<PortWriter> LinuxOutputPlatform::NewPortWriter() const
{
    return std::make_unique<PosixPortWriter>(calls);
}

DestinationList LinuxOutputPlatform::ListPorts() const
{
    return UdevPortLister::List();
}

std::unique_ptr<PortWatch> LinuxOutputPlatform::WatchPorts() const
{
    return UdevPortWatch::Start();
}

const OutputPlatform& OutputPlatform::Native()
{
    // Built on first use, with the constructor's default arguments.
    static const LinuxOutputPlatform native;
    return native;
}

} // namespace zel
