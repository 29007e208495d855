#include "tools/zelctl/Zelctl.h"

#include "output/CPrintOut.h"
#include "output/DestinationLists.h"
#include "output/FailureText.h"
#include "protocol/FrameDecoder.h"
#include "tools/zelctl/FrameCommand.h"
#include "tools/zelctl/HexBytes.h"
#include "tools/zelctl/HexDecoder.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace zel {

namespace {

constexpr char kUsage[] =
    "usage: zelctl list\n"
    "       zelctl frame COMMAND\n"
    "       zelctl (--port NAME | --printer NAME) COMMAND\n"
    "       zelctl decode [HEX...]\n"
    "       zelctl --help | --version\n"
    "COMMAND: display | dhcp | static IP NETMASK GATEWAY | buzzer | sound\n"
    "\n"
    "list    the ports and printers a frame can be sent to\n"
    "frame   print the frame of COMMAND in hex; nothing is sent\n"
    "--port  send the frame to a port (a device such as /dev/ttyUSB0)\n"
    "--printer  send the frame as a raw job to a CUPS printer\n"
    "decode  describe the frames in hex given as arguments or on standard input\n"
    "--help  print this text (also -h or help)\n"
    "--version  print the version of zelctl\n";

int UsageError(std::ostream& err, const std::string& problem)
{
    err << "zelctl: " << problem << "\n" << kUsage;
    return kExitUsage;
}

// How the user of zelctl goes on where the explanation leaves it open.
const char* HintText(FailureHint hint)
{
    switch (hint) {
    case FailureHint::None:
        break;
    case FailureHint::ListPorts:
        return "List the ports with \"zelctl list\".";
    case FailureHint::ListPrinters:
        return "List the printers with \"zelctl list\".";
    case FailureHint::SendToPort:
        return "Use zelctl --port DEVICE.";
    }
    return nullptr;
}

std::string FailureMessage(const FailureExplanation& explanation)
{
    const char* hint = HintText(explanation.hint);
    return hint != nullptr ? explanation.text + " " + hint : explanation.text;
}

// One line per destination: its kind, its name and, for a port, its device
// where the platform knows it, so that the user can tell which adapter is
// the printer. False, having said why, when the list could not be read.
bool PrintList(const char* kind, const DestinationList& list, std::ostream& out, std::ostream& err)
{
    for (const std::string& name : list.names) {
        out << kind << "\t" << name;
        if (const auto description = list.descriptions.find(name); description != list.descriptions.end())
            out << "\t" << description->second;
        out << "\n";
    }
    if (!list.ok())
        err << "zelctl: " << FailureMessage(ExplainListFailure(list)) << "\n";
    return list.ok();
}

int List(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    if (!args.empty())
        return UsageError(err, "list takes no arguments");
    const bool ports = PrintList("port", EnumeratePorts(), out, err);
    const bool printers = PrintList("printer", EnumeratePrinters(), out, err);
    return ports && printers ? kExitOk : kExitFailure;
}

int Frame(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    const FrameRequest request = ParseFrameCommand(args);
    if (!request.error.empty())
        return UsageError(err, request.error);
    out << FormatHex(BuildFrame(request.content)) << "\n";
    return kExitOk;
}

int Decode(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    HexDecoder decoder(out, err);
    bool read = true;
    for (const std::string& arg : args)
        read = read && decoder.Read(arg) && decoder.Read(" ");
    if (args.empty()) {
        std::array<char, 65536> chunk;
        while (read && (in.read(chunk.data(), chunk.size()) || in.gcount() > 0))
            read = decoder.Read({chunk.data(), static_cast<std::size_t>(in.gcount())});
    }
    return read ? decoder.Finish() : decoder.Failed(decoder.Hex().Error());
}

std::string DestinationText(DestinationKind kind, const std::string& name)
{
    return kind == DestinationKind::Port ? name : "printer " + name;
}

int Send(DestinationKind kind, const std::string& name, std::span<const std::string> command, std::ostream& out,
         std::ostream& err)
{
    const FrameRequest request = ParseFrameCommand(command);
    if (!request.error.empty())
        return UsageError(err, request.error);
    const CommandFrame frame = BuildFrame(request.content);
    const SendResult result = CPrintOut().Send(frame, kind, name);
    if (!result.Sent()) {
        err << "zelctl: " << FailureMessage(ExplainFailure(result)) << "\n";
        return kExitFailure;
    }
    out << "sent " << Describe(request.content) << " (" << frame.size() << " bytes) to "
        << DestinationText(kind, name) << "\n";
    if (result.queuePaused)
        err << "zelctl: " << FillTemplate(PausedQueueNotice(result)) << "\n";
    return kExitOk;
}

// The words that lead to a command: the destination option with its NAME,
// or the command word itself.
std::size_t LeadingWords(const std::string& first)
{
    return first == "--port" || first == "--printer" ? 2 : 1;
}

// The first word after the leading ones that is an option: options come
// first, and there is one destination at most.
const std::string* MisplacedOption(std::span<const std::string> args)
{
    for (const std::string& word : args.subspan(std::min(LeadingWords(args.front()), args.size()))) {
        if (word.starts_with("--") || word == "-h")
            return &word;
    }
    return nullptr;
}

int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return UsageError(err, "no command given");
    if (const std::string* option = MisplacedOption(args))
        return UsageError(err, "\"" + *option + "\" cannot come after " + args.front() +
                                   ": give at most one of --port NAME and --printer NAME, before COMMAND");
    const std::string& first = args.front();
    const std::span<const std::string> rest = args.subspan(1);
    if (first == "--help" || first == "-h" || first == "help") {
        out << kUsage;
        return kExitOk;
    }
    if (first == "--version") {
        out << "zelctl " << ZEL_VERSION << "\n";
        return kExitOk;
    }
    if (first == "list")
        return List(rest, out, err);
    if (first == "frame")
        return Frame(rest, out, err);
    if (first == "decode")
        return Decode(rest, in, out, err);
    if (first == "--port" || first == "--printer") {
        if (rest.empty() || rest.front().empty())
            return UsageError(err, first + " needs a NAME");
        const DestinationKind kind = first == "--port" ? DestinationKind::Port : DestinationKind::PrinterQueue;
        return Send(kind, rest.front(), rest.subspan(1), out, err);
    }
    return UsageError(err, "unknown command \"" + first + "\"");
}

} // namespace

int RunZelctl(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const int status = Run(args, in, out, err);
    // A result that never reached its reader is no result.
    if (!out.flush()) {
        err << "zelctl: cannot write to standard output\n";
        return kExitFailure;
    }
    return status;
}

} // namespace zel
