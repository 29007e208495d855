#include "output/FailureText.h"

#include "output/OutputTimeouts.h"
#include "output/SystemAdvice.h"

#include <optional>
#include <string_view>
#include <utility>

namespace zel {

namespace {

struct Sentences {
    std::vector<TextTemplate> templates;
    FailureHint hint = FailureHint::None;
};

// One sentence.
Sentences Say(const char* text, std::vector<std::string> values, FailureHint hint = FailureHint::None)
{
    return {{{text, std::move(values)}}, hint};
}

std::string Seconds(std::chrono::milliseconds duration)
{
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// Said instead of "no such port" or "in use": the adapter is there, but the
// braille display driver holds it. brltty is needed by its users, so the
// advice is to make it leave this adapter alone, not to remove it.
Sentences BrailleDriverAdvice(const std::string& port, const std::string& detail)
{
    return {{{QT_TRANSLATE_NOOP("FailureText", "The USB serial adapter %1 is not available (%2), and brltty, the "
                                               "braille display driver, is running: it may have claimed the adapter "
                                               "as a braille display."),
              {port, detail}},
             {QT_TRANSLATE_NOOP("FailureText",
                                "Tell brltty to leave this adapter alone: set braille-driver in /etc/brltty.conf to "
                                "the driver of your braille display instead of auto, or turn off the line of "
                                "brltty's udev rule that names this adapter's USB vendor and product id; then unplug "
                                "the adapter and plug it in again."),
              {}}}};
}

const char* NotAPortText(PortKind kind)
{
    switch (kind) {
    case PortKind::Disk:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is a disk, not a port.");
    case PortKind::Pipe:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is a pipe (FIFO), not a port: a frame written there is lost "
                                                "unless a program reads it.");
    case PortKind::Socket:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is a socket, not a port.");
    case PortKind::TerminalMultiplexer:
        return QT_TRANSLATE_NOOP("FailureText", "%1 makes a new pseudo-terminal that nothing reads, not a port. "
                                                "Use the pseudo-terminal's own path, such as /dev/pts/3.");
    case PortKind::Console:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is a terminal of this computer (a console, or the terminal "
                                                "this program runs in), not a printer's port: the frame would "
                                                "reach the screen.");
    case PortKind::MemoryDevice:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is a memory device, not a port: no printer is behind it, and "
                                                "a frame written there is lost.");
    case PortKind::OwnStream:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is this program's own input or output, not a port.");
    default:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is not a port.");
    }
}

// The causes of opening a port: which port, and whether it can be had.
std::optional<Sentences> OpeningSentences(const SendResult& result, const std::string& detail)
{
    const std::string& port = result.destination;
    switch (result.failure.cause) {
    case SendCause::NotAPort:
        return Say(NotAPortText(result.failure.portKind), {port}, FailureHint::ListPorts);
    case SendCause::NoSuchPort:
        return Say(QT_TRANSLATE_NOOP("FailureText", "There is no port \"%1\" (%2)."), {port, detail},
                   FailureHint::ListPorts);
    case SendCause::PortIsFolder:
        return Say(QT_TRANSLATE_NOOP("FailureText", "\"%1\" is a folder, not a port."), {port}, FailureHint::ListPorts);
    case SendCause::AccessDenied:
        return Sentences{{{QT_TRANSLATE_NOOP("FailureText", "No permission to use the port %1 (%2)."), {port, detail}},
                          AccessAdvice(port, result.failure.accessGroup)}};
    case SendCause::PortInUse:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "The port %1 is in use by another program. Close that program and try again."),
                   {port});
    case SendCause::ClaimedByBrailleDriver:
        return BrailleDriverAdvice(port, detail);
    case SendCause::PortNotResponding:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The port %1 does not respond (%2): the device may have been "
                                                    "unplugged or hung up. Connect it again, then try again."),
                   {port, detail});
    case SendCause::CannotOpenPort:
        return Say(QT_TRANSLATE_NOOP("FailureText", "Cannot open the port %1 (%2)."), {port, detail});
    default:
        return std::nullopt;
    }
}

// The causes of using an open port: its line settings and the write.
std::optional<Sentences> LineSentences(const SendResult& result, const std::string& detail)
{
    const std::string& port = result.destination;
    switch (result.failure.cause) {
    case SendCause::LineSettingsUnreadable:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "Cannot read the line settings of %1 (%2). Check that it is a serial port."),
                   {port, detail});
    case SendCause::LineSettingsRefused:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "The port %1 does not take 9600 baud, 8 data bits, no parity, 1 stop bit with "
                                     "XON/XOFF (%2). Check that it is a serial port that supports these settings."),
                   {port, detail});
    case SendCause::LineHeld:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "The frame did not leave %1 within %2 seconds: the printer may be holding the "
                                     "line (XOFF), switched off or disconnected. Check the printer and its cable, "
                                     "then try again."),
                   {port, Seconds(kPortSendTimeout)});
    case SendCause::DeviceNotTaking:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The device %1 did not take the data in time (within %2 seconds). "
                                                    "Check that it is the printer's port, then try again."),
                   {port, Seconds(kPortSendTimeout)});
    case SendCause::WriteFailed:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "Writing to %1 failed (%2). Check the printer and its cable, then try again."),
                   {port, detail});
    default:
        return std::nullopt;
    }
}

// The causes of reaching the print server. Its own failure is said in
// place of its words ("Host is down", "Success"), which would not say what
// happened.
std::optional<Sentences> ServerSentences(const SendResult& result, const std::string& detail)
{
    const std::string& server = result.failure.server;
    const std::string& queue = result.destination;
    switch (result.failure.cause) {
    case SendCause::SpoolerUnavailable:
        return Say(SpoolerUnavailableText(), {detail}, FailureHint::SendToPort);
    case SendCause::ServerNotRunning:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 is not running, so %2 cannot be reached. "
                                                    "Check that CUPS is running (sudo systemctl start cups), then try "
                                                    "again."),
                   {server, queue});
    case SendCause::ServerNoAnswer:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 did not answer about %3 within %2 "
                                                    "seconds. Check that CUPS is running and not overloaded, then try "
                                                    "again."),
                   {server, Seconds(kSpoolerAnswerTimeout), queue});
    case SendCause::ServerHungUp:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 closed the connection before it answered "
                                                    "about %2. Check that CUPS is running and see its log "
                                                    "(/var/log/cups/error_log), then try again."),
                   {server, queue});
    case SendCause::ServerGarbled:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 answered with something that is no print "
                                                    "server's answer, so %2 cannot be reached. Check that %1 is a CUPS "
                                                    "server (CUPS_SERVER, or ServerName in client.conf), then try "
                                                    "again."),
                   {server, queue});
    case SendCause::ServerGaveNoJobId:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 took the job but gave it no job id, so the "
                                                    "frame cannot follow it to %2. Check that %1 is a CUPS server, "
                                                    "then try again."),
                   {server, queue});
    case SendCause::ServerAddressIsFile:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server's address %1 is a file, not a print server's "
                                                    "socket. Set CUPS_SERVER (or ServerName in client.conf) to the "
                                                    "print server's socket or host name, then try again."),
                   {server});
    case SendCause::ServerAddressIsFolder:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server's address %1 is a folder, not a print server's "
                                                    "socket. Set CUPS_SERVER (or ServerName in client.conf) to the "
                                                    "print server's socket or host name, then try again."),
                   {server});
    case SendCause::ServerUnknown:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server %1 is not known: no host has that name. Check "
                                                    "CUPS_SERVER (or ServerName in client.conf) and the network, then "
                                                    "try again."),
                   {server});
    case SendCause::DocumentNotConfirmed:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 did not confirm within %2 seconds that it "
                                                    "took the frame for %3, so the printer may not get it."),
                   {server, Seconds(kSpoolerAnswerTimeout), queue});
    default:
        return std::nullopt;
    }
}

// The causes of a queue that the server reached.
std::optional<Sentences> QueueSentences(const SendResult& result, const std::string& detail)
{
    const std::string& queue = result.destination;
    switch (result.failure.cause) {
    case SendCause::NoSuchQueue:
        return Say(QT_TRANSLATE_NOOP("FailureText", "There is no printer \"%1\"."), {queue}, FailureHint::ListPrinters);
    case SendCause::QueueRejectingJobs:
        return Say(RejectingQueueText(), {queue});
    case SendCause::RawDataRefused:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The printer %1 does not take raw data, and the frame must reach "
                                                    "the printer unchanged. Send it directly to the printer's port "
                                                    "instead."),
                   {queue}, FailureHint::SendToPort);
    case SendCause::QueueNeedsPassword:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The printer %1 needs a user name and password, and this program "
                                                    "does not ask for them. Send the frame directly to the printer's "
                                                    "port, or ask the print server's administrator to let your user "
                                                    "print to %1 without a password."),
                   {queue}, FailureHint::SendToPort);
    case SendCause::PrintingForbidden:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server does not let this user print to %1 (%2). Ask the "
                                                    "print server's administrator to allow it, or send the frame "
                                                    "directly to the printer's port."),
                   {queue, result.failure.platformText}, FailureHint::SendToPort);
    case SendCause::ClassWithoutPrinters:
        return Say(QT_TRANSLATE_NOOP("FailureText", "%1 is a class without printers: a job sent there would never "
                                                    "print. Add a printer to the class (sudo lpadmin -p PRINTER -c "
                                                    "%1), or choose one of the printers."),
                   {queue}, FailureHint::ListPrinters);
    case SendCause::QueueFailed:
        return Say(QT_TRANSLATE_NOOP("FailureText", "Cannot print to %1 (%2)."), {queue, detail});
    case SendCause::DocumentRefused:
        return Say(DocumentRefusedText(), {queue, detail});
    default:
        return std::nullopt;
    }
}

// The cause of a list that could not be read.
std::optional<Sentences> ListSentences(const SendResult& result, const std::string& detail)
{
    if (result.failure.cause != SendCause::ListFailed)
        return std::nullopt;
    return Say(QT_TRANSLATE_NOOP("FailureText", "Cannot read %1 (%2)."), {result.destination, detail});
}

// The sentences of the part that words the failure's cause; none for no
// cause. Each part knows only its own causes, so a test asks every cause.
Sentences Explain(const SendResult& result, const std::string& detail)
{
    using Part = std::optional<Sentences> (*)(const SendResult&, const std::string&);
    for (const Part part : {OpeningSentences, LineSentences, ServerSentences, QueueSentences, ListSentences}) {
        if (std::optional<Sentences> sentences = part(result, detail))
            return *std::move(sentences);
    }
    return {};
}

// What became of the job a failed send made, by its CUPS name (Zel-12).
TextTemplate JobOutcome(const SendResult& result)
{
    const std::string queue = result.destination.substr(0, result.destination.find('/'));
    const std::string job = queue + "-" + std::to_string(result.failure.job);
    if (result.failure.jobCancelled)
        return {QT_TRANSLATE_NOOP("FailureText", "The job %1 was cancelled."), {job}};
    return {QT_TRANSLATE_NOOP("FailureText", "The job %1 could not be cancelled: it may still print, or may have "
                                             "printed. See it with \"lpstat -W all -o %2\", and cancel it with "
                                             "\"cancel %1\"."),
            {job, queue}};
}

// What the failed step was doing, in words.
const char* StepPhrase(SendStep step)
{
    switch (step) {
    case SendStep::None:
        break;
    case SendStep::CheckPort:
        return QT_TRANSLATE_NOOP("FailureText", "cannot use %1 as a port");
    case SendStep::OpenPort:
        return QT_TRANSLATE_NOOP("FailureText", "cannot open %1");
    case SendStep::LockPort:
        return QT_TRANSLATE_NOOP("FailureText", "cannot lock %1");
    case SendStep::ClaimLine:
        return QT_TRANSLATE_NOOP("FailureText", "cannot get exclusive use of %1");
    case SendStep::ReadLineSettings:
        return QT_TRANSLATE_NOOP("FailureText", "cannot read the line settings of %1");
    case SendStep::ApplyLineSettings:
        return QT_TRANSLATE_NOOP("FailureText", "cannot apply the line settings to %1");
    case SendStep::ReadBackLineSettings:
        return QT_TRANSLATE_NOOP("FailureText", "cannot read back the line settings of %1");
    case SendStep::CheckLineSettings:
        return QT_TRANSLATE_NOOP("FailureText", "%1 did not take all of 9600 baud 8N1 raw with XON/XOFF");
    case SendStep::WritePort:
        return QT_TRANSLATE_NOOP("FailureText", "cannot write to %1");
    case SendStep::LoadSpooler:
        return QT_TRANSLATE_NOOP("FailureText", "cannot load the printing module for %1");
    case SendStep::ConnectServer:
        return QT_TRANSLATE_NOOP("FailureText", "cannot send to the printer %1");
    case SendStep::QueryQueue:
        return QT_TRANSLATE_NOOP("FailureText", "cannot use the printer %1");
    case SendStep::CreateJob:
        return QT_TRANSLATE_NOOP("FailureText", "cannot create a job on %1");
    case SendStep::StartDocument:
        return QT_TRANSLATE_NOOP("FailureText", "cannot start the document on %1");
    case SendStep::SendDocument:
        return QT_TRANSLATE_NOOP("FailureText", "cannot send the document to %1");
    case SendStep::FinishDocument:
        return QT_TRANSLATE_NOOP("FailureText", "the print server refused the document for %1");
    case SendStep::ListPorts:
    case SendStep::ListPrinters:
        break;
    }
    return "";
}

// part after text, with separator between them when text has any. Appended
// piece by piece: GCC 12 at -O3 takes `"" + std::string` for overlapping
// copies (-Wrestrict, a false alarm).
void AppendPart(std::string& text, std::string_view separator, std::string_view part)
{
    if (!text.empty())
        text += separator;
    text += part;
}

// The failed step and the platform's own words about it.
std::string Detail(const SendResult& result, const TemplateFiller& fill)
{
    const char* phrase = StepPhrase(result.failure.step);
    std::string detail = *phrase != '\0' ? fill({phrase, {result.destination}}) : "";
    const std::string& words = result.failure.platformText;
    if (!words.empty())
        AppendPart(detail, ": ", words);
    return detail;
}

// What a failed listing was reading, as the destination of its sentences.
const char* ListName(SendStep step)
{
    return step == SendStep::ListPorts ? QT_TRANSLATE_NOOP("FailureText", "the list of ports")
                                       : QT_TRANSLATE_NOOP("FailureText", "the list of printers");
}

} // namespace

std::string FillTemplate(const TextTemplate& text)
{
    std::string filled;
    for (const char* at = text.text; *at != '\0'; ++at) {
        const bool place = at[0] == '%' && at[1] >= '1' && at[1] <= '9';
        const std::size_t index = place ? static_cast<std::size_t>(at[1] - '1') : 0;
        if (place && index < text.values.size()) {
            filled += text.values[index];
            ++at;
            continue;
        }
        filled += *at;
    }
    return filled;
}

FailureExplanation ExplainFailure(const SendResult& result, const TemplateFiller& fill)
{
    Sentences sentences = Explain(result, Detail(result, fill));
    if (result.failure.job != 0)
        sentences.templates.push_back(JobOutcome(result));
    FailureExplanation explanation{{}, sentences.hint};
    for (const TextTemplate& sentence : sentences.templates)
        AppendPart(explanation.text, " ", fill(sentence));
    return explanation;
}

FailureExplanation ExplainListFailure(const DestinationList& list, const TemplateFiller& fill)
{
    const DestinationKind kind =
        list.failure.step == SendStep::ListPorts ? DestinationKind::Port : DestinationKind::PrinterQueue;
    return ExplainFailure({kind, fill({ListName(list.failure.step), {}}), list.failure, false}, fill);
}

TextTemplate PausedQueueNotice(const SendResult& result)
{
    if (!result.unavailableMembers.empty()) {
        std::string members;
        for (const std::string& member : result.unavailableMembers)
            AppendPart(members, ", ", member);
        return {QT_TRANSLATE_NOOP("FailureText", "The printer %1 is a class whose printers (%2) are all paused or "
                                                 "refuse jobs: it holds the job until one of them is resumed and "
                                                 "accepts jobs (cupsenable PRINTER, cupsaccept PRINTER)."),
                {result.destination, members}};
    }
    return {PausedQueueText(), {result.destination}};
}

} // namespace zel
