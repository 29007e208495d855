// What one platform offers output/: its port writer, its ports and its
// print spooler. The platform's folder (posix/, win32/) implements it and
// defines Native(); the build picks the folder.
#pragma once

#include "output/DestinationLists.h"
#include "output/PortWatch.h"
#include "output/PortWriter.h"
#include "output/Spooler.h"

#include <memory>

namespace zel {

class OutputPlatform {
public:
    virtual ~OutputPlatform() = default;

    // A writer for one send to a port.
    virtual std::unique_ptr<PortWriter> NewPortWriter() const = 0;

    // The ports of this machine by the names a port writer opens.
    virtual DestinationList ListPorts() const = 0;

    // Reports of ports coming and going, where they come through a
    // descriptor; null where they do not (Windows tells each window).
    virtual std::unique_ptr<PortWatch> WatchPorts() const = 0;

    virtual const Spooler& PrintSpooler() const = 0;

    // This machine's platform, for everyone but tests.
    static const OutputPlatform& Native();
};

} // namespace zel
