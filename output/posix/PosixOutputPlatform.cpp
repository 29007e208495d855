/*
 * Supplies the POSIX side of output: port writers that share one set of terminal calls, and the
 * port list and watch taken from udev.
 */
#include "output/posix/PosixOutputPlatform.h"

#include "output/posix/PosixPortWriter.h"
#include "output/udev/UdevPortLister.h"
#include "output/udev/UdevPortWatch.h"

namespace zel {

PosixOutputPlatform::PosixOutputPlatform(const TerminalCalls& calls, const Spooler& spooler)
    : calls(calls), spooler(spooler)
{
}

std::unique_ptr<PortWriter> PosixOutputPlatform::NewPortWriter() const
{
    return std::make_unique<PosixPortWriter>(calls);
}

DestinationList PosixOutputPlatform::ListPorts() const
{
    return UdevPortLister::List();
}

std::unique_ptr<PortWatch> PosixOutputPlatform::WatchPorts() const
{
    return UdevPortWatch::Start();
}

const OutputPlatform& OutputPlatform::Native()
{
    // Built once, on the first call, even when threads race to it.
    static const PosixOutputPlatform native;
    return native;
}

} // namespace zel
