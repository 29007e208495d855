/*
 * Makes port writers, lists the ports by way of ListFromSpooler, and supplies the one platform
 * object that callers of Native share.
 */
#include "output/win32/Win32OutputPlatform.h"

#include "output/win32/PortName.h"
#include "output/win32/SpoolerList.h"
#include "output/win32/Win32PortWriter.h"

namespace zel {

std::unique_ptr<PortWriter> Win32OutputPlatform::NewPortWriter() const
{
    return std::make_unique<Win32PortWriter>();
}

DestinationList Win32OutputPlatform::ListPorts() const
{
    return ListFromSpooler<PORT_INFO_1W>(
        SendStep::ListPorts,
        [](const Winspool& calls, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
            // Level 1 has to match PORT_INFO_1W, the record the buffer is read as; the null server
            // name means this computer.
            return calls.enumPorts(nullptr, 1, buffer, size, needed, count);
        },
        [](const PORT_INFO_1W& port) { return port.pName; }, IsListedPort);
}

const OutputPlatform& OutputPlatform::Native()
{
    static const Win32OutputPlatform native;
    return native;
}

} // namespace zel
