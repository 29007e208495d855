// The Windows print spooler: raw jobs through winspool and its printers.
// winspool.drv is loaded when a job or a list first needs it.
#pragma once

#include "output/Spooler.h"

namespace zel {

class WinspoolSpooler : public Spooler {
public:
    std::unique_ptr<JobWriter> NewJobWriter() const override;
    // Local and connected printers. Wine's spooler lists the CUPS queues
    // as local printers.
    DestinationList ListPrinters() const override;
    // Why winspool.drv could not be loaded; empty once it is.
    std::string Error() const override;
};

} // namespace zel
