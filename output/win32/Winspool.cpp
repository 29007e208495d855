/*
 * Builds a table of spooler functions by looking each one up by name in winspool.drv. The first
 * call of Load runs LoadCalls and keeps both the table and its error text in a function-local
 * static, so later calls repeat that outcome, a failure included, without trying again. The table
 * is all or nothing: one function that cannot be found makes Load return null.
 */
#include "output/win32/Winspool.h"

#include "output/win32/SystemMessage.h"

namespace zel {

namespace {

struct Loaded {
    Winspool calls;
    std::string error;
};

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function, std::string& error)
{
    // Through a function type without parameters, which GCC lets any
    // function pointer become.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
    // Keeps the first failure only, so that the text names the first function that was missing and
    // not the last.
    if (function == nullptr && error.empty())
        error = std::string("winspool.drv has no ") + name + " (" + SystemMessage(GetLastError()) + ")";
    return function != nullptr;
}

Loaded LoadCalls()
{
    Loaded loaded;
    // From System32 alone: a winspool.drv in the program's or the current
    // folder would otherwise be loaded first.
    HMODULE library = LoadLibraryExW(L"winspool.drv", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) {
        loaded.error = "cannot load winspool.drv (" + SystemMessage(GetLastError()) + ")";
        return loaded;
    }
    // The library is not freed on any path from here, because the pointers in the table hold only
    // while it stays loaded.
    Winspool& calls = loaded.calls;
    std::string& error = loaded.error;
    Find(library, "OpenPrinterW", calls.openPrinter, error);
    Find(library, "ClosePrinter", calls.closePrinter, error);
    Find(library, "StartDocPrinterW", calls.startDocPrinter, error);
    Find(library, "WritePrinter", calls.writePrinter, error);
    Find(library, "EndDocPrinter", calls.endDocPrinter, error);
    Find(library, "SetJobW", calls.setJob, error);
    Find(library, "GetJobW", calls.getJob, error);
    Find(library, "GetPrinterW", calls.getPrinter, error);
    Find(library, "EnumPrintersW", calls.enumPrinters, error);
    Find(library, "EnumPortsW", calls.enumPorts, error);
    return loaded;
}

} // namespace

const Winspool* Winspool::Load(std::string& error)
{
    static const Loaded loaded = LoadCalls();
    // Replaces the caller's text on each call, with an empty string on success.
    error = loaded.error;
    return loaded.error.empty() ? &loaded.calls : nullptr;
}

} // namespace zel
