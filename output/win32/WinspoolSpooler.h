// The Windows print spooler: raw jobs through winspool and its printers.
#pragma once

#include "output/Spooler.h"

namespace zel {

class WinspoolSpooler : public Spooler {
public:
    std::unique_ptr<JobWriter> NewJobWriter() const override;
    // Local and connected printers. Wine's spooler lists the CUPS queues
    // as local printers.
    DestinationList ListPrinters() const override;
    // winspool is part of every Windows.
    std::string Error() const override { return {}; }
};

} // namespace zel
