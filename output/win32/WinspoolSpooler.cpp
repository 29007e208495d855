#include "output/win32/WinspoolSpooler.h"

#include "output/win32/SpoolerList.h"
#include "output/win32/WinspoolJobWriter.h"

#include <winspool.h>

namespace zel {

std::unique_ptr<JobWriter> WinspoolSpooler::NewJobWriter() const
{
    return std::make_unique<WinspoolJobWriter>();
}

DestinationList WinspoolSpooler::ListPrinters() const
{
    return ListFromSpooler<PRINTER_INFO_2W>(
        SendStep::ListPrinters,
        [](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
            return EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer, size, needed,
                                 count);
        },
        [](const PRINTER_INFO_2W& printer) { return printer.pPrinterName; });
}

} // namespace zel
