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
    // None: Windows sends each top-level window WM_DEVICECHANGE instead.
    std::unique_ptr<PortWatch> WatchPorts() const override { return nullptr; }
    const Spooler& PrintSpooler() const override { return spooler; }

private:
    WinspoolSpooler spooler;
};

} // namespace zel
