/*
 * Answers cupsd's device discovery with one line, or reads a print job and reports its frames to
 * the log. Run tells the two apart by the argument count; PrintJob picks the file or standard
 * input, and ReportJob passes the bytes to a FrameReporter. A job succeeds only if it could be
 * read and each reported frame was valid.
 */
#include "tools/zel-virtual-printer/CupsBackend.h"

#include "output/posix/terminal/UniqueFd.h"
#include "tools/zel-virtual-printer/FrameReporter.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cups/backend.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zel {

bool CupsBackend::IsInvocation(const char* programPath)
{
    const std::string_view path = programPath ? programPath : "";
    const std::size_t slash = path.rfind('/');
    const std::string_view name = kName;
    // The colon must follow directly: "zel-virtual:/x" is a URI, "zel-virtual2:/x" is not.
    const bool isUri = path.starts_with(name) && path.substr(name.size()).starts_with(':');
    return isUri || path.substr(slash == std::string_view::npos ? 0 : slash + 1) == name;
}

CupsBackend::CupsBackend(std::ostream& out, std::ostream& log) : out_(out), log_(log) {}

int CupsBackend::Run(std::span<char* const> arguments)
{
    if (arguments.size() <= 1) {
        out_ << "direct " << kName << " \"Unknown\" \"ZEL virtual printer\"\n" << std::flush;
        return CUPS_BACKEND_OK;
    }
    // Six is the program plus five job arguments; the seventh is the file.
    if (arguments.size() != 6 && arguments.size() != 7) {
        log_ << "ERROR: usage: " << kName << " job-id user title copies options [file]\n" << std::flush;
        return CUPS_BACKEND_FAILED;
    }
    return PrintJob(arguments.size() == 7 ? arguments[6] : nullptr);
}

int CupsBackend::PrintJob(const char* file)
{
    // Stays at -1 for a job on standard input, so this object does not own that descriptor.
    const UniqueFd opened(file ? open(file, O_RDONLY | O_CLOEXEC) : -1);
    if (file && opened.Get() < 0)
        return Fail("cannot open the job file " + std::string(file));
    FrameReporter reporter(log_, "INFO: ");
    if (!ReportJob(file ? opened.Get() : STDIN_FILENO, reporter))
        return Fail("cannot read the job");
    return reporter.AllValid() ? CUPS_BACKEND_OK : CUPS_BACKEND_FAILED;
}

bool CupsBackend::ReportJob(int input, FrameReporter& reporter)
{
    std::array<std::uint8_t, 4096> buffer;
    for (;;) {
        const ssize_t count = read(input, buffer.data(), buffer.size());
        // A signal interrupted the read before any data came; the job goes on.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        reporter.Feed(std::span(buffer.data(), static_cast<std::size_t>(count)));
    }
    // Reports a frame that the end of the job cut short.
    reporter.Flush();
    return true;
}

int CupsBackend::Fail(const std::string& what)
{
    // Saved first, because writing to the log may change errno.
    const int failure = errno;
    log_ << "ERROR: " << what << ": " << std::strerror(failure) << '\n' << std::flush;
    return CUPS_BACKEND_FAILED;
}

} // namespace zel
