/*
 * Serves job writers, the printer list and the load error from the one function table that
 * Winspool::Load keeps, so asking for it again in each method costs little.
 */
#include "output/win32/WinspoolSpooler.h"

#include "output/win32/SpoolerList.h"
#include "output/win32/WinspoolJobWriter.h"

namespace zel {

std::unique_ptr<JobWriter> WinspoolSpooler::NewJobWriter() const
{
    std::string error;
    const Winspool* calls = Winspool::Load(error);
    // The writer holds only a reference to the table, which lives in a static inside Load.
    return calls != nullptr ? std::make_unique<WinspoolJobWriter>(*calls) : nullptr;
}

DestinationList WinspoolSpooler::ListPrinters() const
{
    return ListFromSpooler<PRINTER_INFO_2W>(
        SendStep::ListPrinters,
        [](const Winspool& calls, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
            // Level 2 makes the spooler fill the buffer with PRINTER_INFO_2W, the type that the
            // list is read as.
            return calls.enumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer, size, needed,
                                      count);
        },
        [](const PRINTER_INFO_2W& printer) { return printer.pPrinterName; });
}

std::string WinspoolSpooler::Error() const
{
    std::string error;
    Winspool::Load(error);
    return error;
}

} // namespace zel
