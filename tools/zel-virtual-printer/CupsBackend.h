// The virtual printer as the backend of a raw CUPS queue: it decodes the
// job and logs a line per frame to cupsd.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace zel {

class FrameReporter;

class CupsBackend {
public:
    // The backend's name under cupsd's backend folder, and the URI scheme.
    static constexpr const char* kName = "zel-virtual";

    // True when cupsd started the program: for a job, argv[0] is the
    // queue's device URI (of this scheme); device discovery calls the
    // backend by its name. DEVICE_URI alone tells nothing: a user's shell
    // may hold it.
    static bool IsInvocation(const char* programPath);

    // out takes the discovery line, log the "INFO: " and "ERROR: " lines.
    CupsBackend(std::ostream& out, std::ostream& log);

    // arguments as cupsd passes them, program first: none after it for
    // discovery, else "job-id user title copies options [file]" (no file:
    // the job on stdin). Returns a CUPS backend status.
    int Run(std::span<char* const> arguments);

private:
    int PrintJob(const char* file);
    // Reports every frame read from input; false when input cannot be read.
    bool ReportJob(int input, FrameReporter& reporter);
    // Logs what failed with errno's reason.
    int Fail(const std::string& what);

    std::ostream& out_;
    std::ostream& log_;
};

} // namespace zel
