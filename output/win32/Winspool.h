// The spooler's calls, from winspool.drv loaded on first use: under Wine,
// loading it connects to CUPS and registers every queue, which took a
// third of the time of a zelctl.exe that prints nothing.
#pragma once

#include <string>
#include <windows.h>
#include <winspool.h>

namespace zel {

struct Winspool {
    decltype(&OpenPrinterW) openPrinter = nullptr;
    decltype(&ClosePrinter) closePrinter = nullptr;
    decltype(&StartDocPrinterW) startDocPrinter = nullptr;
    decltype(&WritePrinter) writePrinter = nullptr;
    decltype(&EndDocPrinter) endDocPrinter = nullptr;
    decltype(&SetJobW) setJob = nullptr;
    decltype(&GetJobW) getJob = nullptr;
    decltype(&GetPrinterW) getPrinter = nullptr;
    decltype(&EnumPrintersW) enumPrinters = nullptr;
    decltype(&EnumPortsW) enumPorts = nullptr;

    // The calls, loaded once for the process; null when winspool.drv or
    // one of them is missing, with error saying why.
    static const Winspool* Load(std::string& error);
};

} // namespace zel
