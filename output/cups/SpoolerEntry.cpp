// The printing module's one exported function (see output/SpoolerEntry.h).
#include "output/cups/SpoolerEntry.h"
#include "output/cups/PrinterQueues.h"
#include "output/cups/SpoolerPlatform.h"
#include "output/cups/SpoolerWriter.h"

namespace {

std::unique_ptr<zel::JobWriter> NewJobWriter()
{
    // Each call makes a separate writer, owned by the caller; all are given the same static
    // platform.
    return std::make_unique<zel::SpoolerWriter>(zel::SpoolerPlatform::Real());
}

} // namespace

extern "C" __attribute__((visibility("default"))) const zel::SpoolerEntry* zel_spooler_entry()
{
    // One static table: every call returns the same pointer, which the caller must not free.
    static const zel::SpoolerEntry entry{zel::kSpoolerEntryVersion, NewJobWriter, zel::ListPrinterQueues};
    return &entry;
}
