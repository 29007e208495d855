// zel-virtual-printer: a stand-in ZEL printer on a pseudo-terminal, or the
// backend of a raw CUPS queue, that says what it would do with each frame.

#include "output/posix/terminal/PseudoTerminal.h"
#include "tools/zel-virtual-printer/CupsBackend.h"
#include "tools/zel-virtual-printer/FrameReporter.h"
#include "tools/zel-virtual-printer/PortLink.h"
#include "tools/zel-virtual-printer/StopSignals.h"
#include "tools/zel-virtual-printer/VirtualPrinter.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using zel::CupsBackend;
using zel::FrameReporter;
using zel::PortLink;
using zel::PseudoTerminal;
using zel::StopSignals;
using zel::VirtualPrinter;

namespace {

constexpr int kAllValid = 0;
// Also the status of every failure that goes through Fail, not only of invalid frames.
constexpr int kNotAllValid = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: zel-virtual-printer [--link PATH] [--count N]\n"
    "Opens a pseudo-terminal, prints its path and says, a line per frame, what a ZEL printer\n"
    "would do with what arrives there. --link PATH makes PATH a symbolic link to it;\n"
    "--count N ends after N frames. Exits 0 when every frame was valid, 1 otherwise.\n";

struct Options {
    std::optional<std::string> link;
    std::optional<std::size_t> count;
    bool help = false;
};

// Accepts digits alone, without sign or spaces. "12x" yields 12 but stops before the x, so the end
// test refuses it; a number too large for size_t sets failure, and 0 is refused by value.
std::optional<std::size_t> ParseCount(std::string_view text)
{
    std::size_t count = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure != std::errc() || end != text.data() + text.size() || count == 0)
        return std::nullopt;
    return count;
}

// Nothing, with error set, when the arguments make no sense.
std::optional<Options> ParseOptions(std::span<char* const> arguments, std::string& error)
{
    Options options;
    // Starts at 1 because the first argument is the program's name. When an option is repeated,
    // the last value wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // The loop goes on, so a wrong argument after --help is still an error.
            options.help = true;
            continue;
        }
        if (argument != "--link" && argument != "--count") {
            error = "unknown argument " + std::string(argument);
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        // The increment steps over the value, which is taken as it stands even if it looks like an
        // option: "--link --count" names a link "--count".
        const std::string_view value = arguments[++i];
        if (argument == "--link") {
            options.link = std::string(value);
        } else if (!(options.count = ParseCount(value))) {
            error = "--count needs a whole number above 0, not " + std::string(value);
            return std::nullopt;
        }
    }
    return options;
}

// Returns the exit status, so that callers can report and leave in one statement.
int Fail(const std::string& error)
{
    std::cerr << "zel-virtual-printer: " << error << '\n';
    return kNotAllValid;
}

// The order of the steps matters. Signals are blocked before the port and the link exist, so a
// stop that arrives during the set-up waits on the descriptor instead of ending the process with
// the link left behind. Locals are destroyed in reverse, so the link is removed before the port it
// names is closed.
int RunPrinter(const Options& options)
{
    std::string error;
    const std::optional<StopSignals> stop = StopSignals::Install(error);
    if (!stop)
        return Fail(error);
    std::optional<PseudoTerminal> port = PseudoTerminal::Open(error);
    if (!port)
        return Fail(error);
    const std::optional<PortLink> link =
        options.link ? PortLink::Create(*options.link, port->SlavePath(), error) : std::nullopt;
    // An empty link is normal when none was asked for; only together with options.link does it
    // mean that Create failed.
    if (options.link && !link)
        return Fail(error);

    // Without its path no sender can find the port: waiting would be for
    // nothing.
    if (!(std::cout << port->SlavePath() << std::endl))
        return Fail("cannot write the port's path to standard output; make it a terminal, a file or a pipe "
                    "that takes it");
    FrameReporter reporter(std::cout, "", options.count);
    // Holds references to the port and the reporter, which therefore have to be declared before it
    // and outlive it.
    VirtualPrinter printer(*port, stop->Fd(), reporter);
    if (!printer.Run(error))
        return Fail(error);
    // SIGPIPE is blocked, so a reader that went away shows up as a failed stream rather than
    // ending the process. Without this test a report that was cut short could still exit with 0.
    if (!std::cout)
        return Fail("cannot write the report: its reader has gone");
    return reporter.AllValid() ? kAllValid : kNotAllValid;
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    // Tested before the options are parsed: CUPS passes a backend job arguments of its own, which
    // ParseOptions would refuse as unknown.
    if (CupsBackend::IsInvocation(argv[0]))
        return CupsBackend(std::cout, std::cerr).Run(arguments);

    std::string error;
    const std::optional<Options> options = ParseOptions(arguments, error);
    if (!options) {
        // After a mistake the usage goes to standard error; asked for with --help, it is the
        // output proper and goes to standard output with status 0.
        std::cerr << "zel-virtual-printer: " << error << '\n' << kUsage;
        return kUsageError;
    }
    if (options->help) {
        std::cout << kUsage;
        return kAllValid;
    }
    return RunPrinter(*options);
}
