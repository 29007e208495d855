// The print spooler of a POSIX system: the printing module (everything
// that speaks to CUPS, output/cups/), loaded on first use. libcups brings
// TLS and Kerberos libraries with it; a send to a port and the window's
// start need none of them.
#pragma once

#include "output/Spooler.h"

#include <memory>
#include <mutex>
#include <string>

namespace zel {

struct SpoolerEntry;

class SpoolerModule : public Spooler {
public:
    // The module in file; nothing is loaded before it is needed.
    explicit SpoolerModule(std::string file);
    SpoolerModule(const SpoolerModule&) = delete;
    SpoolerModule& operator=(const SpoolerModule&) = delete;

    // The module installed with the program: in a folder of its own, at the
    // same place relative to the program in a build tree as in an install.
    static const SpoolerModule& Installed();

    // Null when the module cannot be loaded.
    std::unique_ptr<JobWriter> NewJobWriter() const override;

    // The CUPS queues by name; a failure when the module cannot be loaded.
    DestinationList ListPrinters() const override;

    // Why the module cannot be loaded, naming its file; empty while it can.
    std::string Error() const override;

private:
    // Without a file when the program's own folder is unknown, for why.
    SpoolerModule(std::string file, std::string unknownBecause);

    // Loads the module once; null after a failed load.
    const SpoolerEntry* Entry() const;
    void Load() const;

    std::string file;
    std::string unknownBecause;
    mutable std::once_flag loading;
    mutable const SpoolerEntry* entry = nullptr;
    mutable std::string error;
};

} // namespace zel
