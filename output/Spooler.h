// The print spooler of a platform: raw jobs and the list of its queues.
#pragma once

#include "output/DestinationLists.h"
#include "output/JobWriter.h"

#include <memory>
#include <string>

namespace zel {

class Spooler {
public:
    virtual ~Spooler() = default;

    // A writer for one job, or null when printing is not available (Error
    // says why).
    virtual std::unique_ptr<JobWriter> NewJobWriter() const = 0;

    // The queues by name. A server that cannot be reached or does not
    // answer in time is a failure; one without queues is an empty list.
    virtual DestinationList ListPrinters() const = 0;

    // Why printing is not available, in the platform's words; empty while
    // it is.
    virtual std::string Error() const = 0;
};

} // namespace zel
