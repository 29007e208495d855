// Output on Linux: ports written through termios (PosixPortWriter),
// listed through libudev, printing through the CUPS module.
#pragma once

#include "output/OutputPlatform.h"
#include "output/posix/SpoolerModule.h"
#include "output/posix/TerminalCalls.h"

namespace zel {

class LinuxOutputPlatform : public OutputPlatform {
public:
    // Tests hand in calls that fail, or a module of their own.
    explicit LinuxOutputPlatform(const TerminalCalls& calls = TerminalCalls::Real(),
                                 const Spooler& spooler = SpoolerModule::Installed());

    std::unique_ptr<PortWriter> NewPortWriter() const override;
    DestinationList ListPorts() const override;
    std::unique_ptr<PortWatch> WatchPorts() const override;
    const Spooler& PrintSpooler() const override { return spooler; }

private:
    const TerminalCalls& calls;
    const Spooler& spooler;
};

} // namespace zel
