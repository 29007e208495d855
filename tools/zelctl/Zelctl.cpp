#include "tools/zelctl/Zelctl.h"

#include "output/CPrintOut.h"
#include "output/DestinationLists.h"
#include "output/FailureText.h"
#include "protocol/FrameDecoder.h"
#include "tools/zelctl/FrameCommand.h"
#include "tools/zelctl/HexBytes.h"

#include <iostream>
#include <iterator>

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

// Prints one list; false when it could not be had.
bool PrintList(const DestinationList& list, const char* kind, std::ostream& out, std::ostream& err)
{
    for (const std::string& name : list.names)
        out << kind << "\t" << name << "\n";
    if (!list.ok)
        err << "zelctl: " << kind << "s could not be listed: " << list.error << "\n";
    return list.ok;
}

int List(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    if (!args.empty())
        return UsageError(err, "list takes no arguments");
    const bool ports = PrintList(EnumeratePorts(), "port", out, err);
    const bool printers = PrintList(EnumeratePrinters(), "printer", out, err);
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

std::string AllOf(std::istream& in)
{
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Joined(std::span<const std::string> words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + " ";
    return text;
}

int Decode(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const HexParse hex = ParseHex(args.empty() ? AllOf(in) : Joined(args));
    if (!hex.error.empty()) {
        err << "zelctl: " << hex.error << "\n";
        return kExitFailure;
    }
    if (hex.bytes.empty()) {
        err << "zelctl: no bytes to decode\n";
        return kExitFailure;
    }
    int result = kExitOk;
    for (const DecodeResult& decoded : DecodeFrames(hex.bytes)) {
        if (decoded.status == DecodeResult::Status::Frame) {
            out << Describe(decoded.content) << "\n";
            continue;
        }
        err << "zelctl: invalid frame: " << decoded.error << "\n";
        result = kExitFailure;
    }
    return result;
}

std::string DestinationText(DestinationKind kind, const std::string& name)
{
    return kind == DestinationKind::Port ? name : "printer " + name;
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

std::string FailureMessage(const SendResult& result)
{
    const FailureExplanation explanation = ExplainFailure(result);
    const char* hint = HintText(explanation.hint);
    return hint != nullptr ? explanation.text + " " + hint : explanation.text;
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
        err << "zelctl: " << FailureMessage(result) << "\n";
        return kExitFailure;
    }
    out << "sent " << Describe(request.content) << " (" << frame.size() << " bytes) to "
        << DestinationText(kind, name) << "\n";
    if (result.queuePaused)
        err << "zelctl: " << FillTemplate(PausedQueueNotice(result)) << "\n";
    return kExitOk;
}

} // namespace

int RunZelctl(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return UsageError(err, "no command given");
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

} // namespace zel
