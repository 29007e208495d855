// Output on Windows: ports through CreateFileW and the serial port calls,
// listed by the spooler (EnumPortsW); printing through winspool.
#pragma once

#include "output/OutputPlatform.h"
#include "output/win32/WinspoolSpooler.h"

namespace zel {

class Win32OutputPlatform : public OutputPlatform {
public:
    std::unique_ptr<PortWriter> NewPortWriter() const override;
    DestinationList ListPorts() const override;
    const Spooler& PrintSpooler() const override { return spooler; }

private:
    WinspoolSpooler spooler;
};

} // namespace zel
