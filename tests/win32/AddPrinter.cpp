// add-printer.exe NAME: adds a printer NAME to the spooler, made like the
// first printer it lists (its driver, port and print processor), as an
// administrator adds a queue; add-printer.exe -d NAME deletes it again.
// Under Wine the spooler's printers live in the registry of the session's
// prefix, so a window running there lists the new one when it next asks.
// Run in the Wine session of the window under test (tests/wine). Exit 1
// when the spooler refused.
#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

bool Add(wchar_t* name)
{
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count) ||
        count == 0)
        return false;
    PRINTER_INFO_2W printer = *reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    printer.pPrinterName = name;
    printer.pShareName = nullptr;
    printer.Attributes &= ~static_cast<DWORD>(PRINTER_ATTRIBUTE_DEFAULT);
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (added == nullptr)
        return false;
    ClosePrinter(added);
    return true;
}

bool Delete(wchar_t* name)
{
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(name, &printer, &access))
        return false;
    const BOOL deleted = DeletePrinter(printer);
    ClosePrinter(printer);
    return deleted != FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 2)
        return Add(argv[1]) ? 0 : 1;
    if (argc == 3 && std::wcscmp(argv[1], L"-d") == 0)
        return Delete(argv[2]) ? 0 : 1;
    return 2;
}
