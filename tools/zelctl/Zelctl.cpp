#include "tools/zelctl/Zelctl.h"

#include "output/CPrintOut.h"
#include "output/DestinationLists.h"
#include "output/FailureText.h"
#include "protocol/AddressFindings.h"
#include "protocol/FrameDecoder.h"
#include "tools/zelctl/FrameCommand.h"
#include "tools/zelctl/HexBytes.h"
#include "tools/zelctl/HexDecoder.h"
#include "tools/zelctl/TerminalText.h"
#include "tools/zelctl/UsageTerms.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <system_error>
#include <vector>

namespace zel {

namespace {

std::string HelpWords()
{
    return *kPlatformHelp != '\0' ? std::string("-h, help or ") + kPlatformHelp : "-h or help";
}

std::string Usage()
{
    return std::string(
        "usage: zelctl list\n"
    "       zelctl [--force] frame COMMAND\n"
    "       zelctl [--force] (--port NAME | --printer NAME) COMMAND\n"
    "       zelctl decode [HEX...]\n"
    "       zelctl --help | --version\n"
    "COMMAND: display | dhcp | static IP NETMASK GATEWAY | buzzer | sound\n"
    "\n"
    "list    the ports and printers a frame can be sent to\n"
    "frame   print the frame of COMMAND in hex; nothing is sent\n"
    "--port  send the frame to a port (") + kPortExample + ")\n" +
    "--printer  send the frame as a raw job to " + kPrinterKind + "\n" +
    "--force  make or send a static address that may not work (refused otherwise)\n"
    "decode  describe the frames in hex given as arguments or on standard input\n"
    "--help  print this text (also " + HelpWords() + ")\n" +
    "--version  print the version of zelctl\n"
    "\n"
    "exit status: 0 done (sent: the printer's side took the frame), 1 not sent, not listed or not\n"
    "a valid frame, 2 usage error, 3 the print server holds the job and has not given it to the\n"
    "printer yet (it may still print)\n";
}

int UsageError(std::ostream& err, const std::string& problem)
{
    err << "zelctl: " << EscapeControls(problem) << "\n" << Usage();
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

// zelctl speaks English: the sentences as their source holds them.
std::string FailureMessage(const FailureExplanation& explanation)
{
    const std::string text = Compose(explanation.text, Untranslated);
    const char* hint = HintText(explanation.hint);
    return hint != nullptr ? text + " " + hint : text;
}

// One line per destination: its kind, its name and, for a port, its device
// where the platform knows it, so that the user can tell which adapter is
// the printer. False, having said why, when the list could not be read.
// Names are escaped: a tab or newline in one would break the one entry a
// line that scripts read.
bool PrintList(const char* kind, const DestinationList& list, std::ostream& out, std::ostream& err)
{
    for (const std::string& name : list.names) {
        out << kind << "\t" << EscapeControls(name);
        if (const auto description = list.descriptions.find(name); description != list.descriptions.end())
            out << "\t" << EscapeControls(description->second);
        out << "\n";
    }
    if (!list.ok())
        err << "zelctl: " << EscapeControls(FailureMessage(ExplainListFailure(list))) << "\n";
    return list.ok();
}

int List(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    if (!args.empty())
        return UsageError(err, "list takes no arguments");
    // One after the other: the ports take a fraction of a millisecond, and
    // loading the printing module while another thread ran made the whole
    // list a millisecond slower (its mappings then flush that thread's core).
    const bool ports = PrintList("port", EnumeratePorts(), out, err);
    const bool printers = PrintList("printer", EnumeratePrinters(), out, err);
    return ports && printers ? kExitOk : kExitFailure;
}

// A static address that may not work goes no further unless forced: each
// finding is said, then what would have been done (refused) and how to go
// on. True when the content may go on.
bool AddressesMayGo(const FrameContent& content, bool force, const char* refused, std::ostream& err)
{
    const std::optional<StaticAddress> addresses = StaticAddressIn(content);
    if (!addresses || force)
        return true;
    const std::vector<AddressFinding> findings = FindAddressDoubts(*addresses);
    for (const AddressFinding& finding : findings) {
        const FindingSentence sentence = SentenceOf(finding, *addresses);
        err << "zelctl: " << FillPlaces(sentence.text, sentence.values) << "\n";
    }
    if (!findings.empty())
        err << "zelctl: " << refused << ": correct the addresses, or give --force to use them as typed.\n";
    return findings.empty();
}

int Frame(std::span<const std::string> args, bool force, std::ostream& out, std::ostream& err)
{
    const FrameRequest request = ParseFrameCommand(args);
    if (!request.error.empty())
        return UsageError(err, request.error);
    if (!AddressesMayGo(request.content, force, "no frame was made", err))
        return kExitUsage;
    out << FormatHex(BuildFrame(request.content)) << "\n";
    return kExitOk;
}

// Decodes what in holds; false when it cannot be read, which the decoder
// has then been told.
bool DecodeInput(std::istream& in, HexDecoder& decoder)
{
    // A read error must not pass for the end of the input.
    in.exceptions(std::ios::badbit);
    std::array<char, 65536> chunk;
    try {
        while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
            if (!decoder.Read({chunk.data(), static_cast<std::size_t>(in.gcount())})) {
                decoder.Failed(decoder.Hex().Error());
                return false;
            }
        }
    } catch (const std::system_error& error) {
        decoder.Failed("cannot read standard input: " + error.code().message() +
                       ". Give the hex bytes on standard input from a file or pipe, or as arguments.");
        return false;
    }
    return true;
}

int Decode(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    HexDecoder decoder(out, err);
    for (const std::string& arg : args) {
        if (!decoder.Read(arg) || !decoder.Read(" "))
            return decoder.Failed(decoder.Hex().Error());
    }
    if (args.empty() && !DecodeInput(in, decoder))
        return kExitFailure;
    return decoder.Finish();
}

std::string DestinationText(const OutputDestination& destination)
{
    return destination.directToPort ? destination.name : "printer " + destination.name;
}

int Send(const OutputDestination& destination, std::span<const std::string> command, bool force, std::ostream& out,
         std::ostream& err)
{
    const FrameRequest request = ParseFrameCommand(command);
    if (!request.error.empty())
        return UsageError(err, request.error);
    if (!AddressesMayGo(request.content, force, "nothing was sent", err))
        return kExitUsage;
    const CommandFrame frame = BuildFrame(request.content);
    const SendResult result = CPrintOut().Send(frame, destination);
    // Neither sent nor failed: a script that sends again would print twice.
    if (result.Waiting()) {
        err << "zelctl: " << EscapeControls(Compose(ExplainWaiting(result), Untranslated)) << "\n";
        return kExitWaiting;
    }
    // A paused queue took the job and holds it: the printer has not got it.
    if (result.queuePaused) {
        err << "zelctl: " << EscapeControls(Compose(PausedQueueNotice(result), Untranslated)) << "\n";
        return kExitWaiting;
    }
    if (!result.Sent()) {
        err << "zelctl: " << EscapeControls(FailureMessage(ExplainFailure(result))) << "\n";
        return kExitFailure;
    }
    // The frame is sent whatever happens to this line: a script that saw a
    // failure would send it again.
    if (!(out << "sent " << Describe(request.content) << " (" << frame.size() << " bytes) to "
              << EscapeControls(DestinationText(destination)) << "\n"
              << std::flush))
        err << "zelctl: the frame was sent, but this could not be said on standard output\n";
    return kExitOk;
}

bool IsDestinationOption(const std::string& word)
{
    return word == "--port" || word == "--printer";
}

// The words that lead to a command: the destination option with its NAME,
// or the command word itself.
std::size_t LeadingWords(const std::string& first)
{
    return IsDestinationOption(first) ? 2 : 1;
}

struct Words {
    bool force = false;
    std::vector<std::string> rest; // the words without --force
};

// --force stands anywhere before COMMAND: first, after the destination's
// NAME or after frame.
Words TakeForce(std::span<const std::string> args)
{
    Words words;
    bool beforeCommand = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (beforeCommand && args[i] == "--force") {
            words.force = true;
            continue;
        }
        words.rest.push_back(args[i]);
        if (beforeCommand && IsDestinationOption(args[i]) && i + 1 < args.size())
            words.rest.push_back(args[++i]);
        else if (args[i] != "frame" || words.rest.size() > 1)
            beforeCommand = false;
    }
    return words;
}

bool TakesForce(const std::string& first)
{
    return first == "frame" || IsDestinationOption(first);
}

bool IsHelp(const std::string& word)
{
    return word == "--help" || word == "-h" || word == "help" || (*kPlatformHelp != '\0' && word == kPlatformHelp);
}

bool IsCommandOfItsOwn(const std::string& word)
{
    return word == "--help" || word == "-h" || word == "--version";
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

std::string MisplacedOptionError(const std::string& option, const std::string& first)
{
    const std::string problem = "\"" + option + "\" cannot come after " + first + ": ";
    if (IsDestinationOption(option))
        return problem + "give at most one of --port NAME and --printer NAME, before COMMAND";
    if (IsCommandOfItsOwn(option))
        return problem + "it is a command of its own; run \"zelctl " + option + "\" alone";
    if (option == "--force")
        return problem + (TakesForce(first) ? "give it before COMMAND" : "it goes with frame, --port or --printer");
    return problem + "zelctl has no such option";
}

int Run(const Words& words, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::span<const std::string> args = words.rest;
    if (args.empty())
        return UsageError(err, "no command given");
    if (words.force && !TakesForce(args.front()))
        return UsageError(err, "--force goes with frame, --port or --printer, before COMMAND");
    if (const std::string* option = MisplacedOption(args))
        return UsageError(err, MisplacedOptionError(*option, args.front()));
    const std::string& first = args.front();
    const std::span<const std::string> rest = args.subspan(1);
    const bool help = IsHelp(first);
    if ((help || first == "--version") && !rest.empty())
        return UsageError(err, first + " takes no arguments, not \"" + rest.front() + "\"");
    if (help) {
        out << Usage();
        return kExitOk;
    }
    if (first == "--version") {
        out << "zelctl " << ZEL_VERSION << "\n";
        return kExitOk;
    }
    if (first == "list")
        return List(rest, out, err);
    if (first == "frame")
        return Frame(rest, words.force, out, err);
    if (first == "decode")
        return Decode(rest, in, out, err);
    if (IsDestinationOption(first)) {
        if (rest.empty() || rest.front().empty())
            return UsageError(err, first + " needs a NAME");
        return Send({first == "--port" ? 1 : 0, rest.front()}, rest.subspan(1), words.force, out, err);
    }
    return UsageError(err, "unknown command \"" + first + "\"");
}

} // namespace

int RunZelctl(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const Words words = TakeForce(args);
    const int status = Run(words, in, out, err);
    // A result that never reached its reader is no result; but a send's
    // status says whether the frame was sent, and its confirmation has
    // been looked after where it was written.
    if (!(!words.rest.empty() && IsDestinationOption(words.rest.front())) && !out.flush()) {
        err << "zelctl: cannot write to standard output\n";
        return kExitFailure;
    }
    return status;
}

} // namespace zel
