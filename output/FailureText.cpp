/*
 * Turns the outcome of a send or a listing into sentences for the user, kept as Wordings so that
 * each host can translate them later. ExplainFailure and ExplainListFailure meet in Explained: it
 * words the technical detail, has Explain ask one group of causes after another until one answers,
 * and adds what became of a job the failed send had made. ExplainWaiting and PausedQueueNotice
 * word the other case, in which nothing failed but a queue or server holds the job. No state is
 * kept between calls.
 */
#include "output/FailureText.h"

#include "output/OutputTimeouts.h"
#include "output/SystemAdvice.h"

#include <optional>
#include <string_view>
#include <utility>

namespace zel {

namespace {

// The context that Sentence looks texts up in. QT_TRANSLATE_NOOP only marks a text for the
// translation tools and returns it unchanged, so the context written in each macro has to be this
// same word, or the lookup finds no translation.
constexpr char kContext[] = "FailureText";


// An explanation in the making. The sentences stay apart until Explained joins them, which lets it
// add one about the job at the end.
struct Sentences {
    std::vector<Wording> sentences;
    FailureHint hint = FailureHint::None;
};

// A job by its CUPS name (Zel-12), as lpstat and cancel know it.
std::string JobName(const SendResult& result, int job)
{
    // What follows a slash in a destination is a CUPS instance, which is no part of a job's name:
    // "Zel/draft" with job 12 gives "Zel-12". Without a slash find returns npos, and substr then
    // takes the whole name.
    return result.destination.name.substr(0, result.destination.name.find('/')) + "-" + std::to_string(job);
}

// One sentence.
Sentences Say(const char* text, std::vector<Wording> values, FailureHint hint = FailureHint::None)
{
    // The values fill %1, %2 and so on by their position in the list, so their order has to match
    // the numbers in text.
    return {{Sentence(text, std::move(values))}, hint};
}

Wording Seconds(std::chrono::milliseconds duration)
{
    // The cast drops a part of a second: 2500 ms would read as 2. A timeout that is to be worded
    // exactly has to be whole seconds.
    return Wording::Verbatim(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(duration).count()));
}

// Said instead of "no such port" or "in use": the adapter is there, but the
// braille display driver holds it. brltty is needed by its users, so the
// advice is to make it leave this adapter alone, not to remove it.
Sentences BrailleDriverAdvice(const Wording& port, const Wording& detail)
{
    // Two sentences, the finding and then the remedy. Only the first takes values; the paths and
    // setting names in the second are part of the translated text.
    return {{Sentence(QT_TRANSLATE_NOOP("FailureText", "The USB serial adapter %1 is not available (%2), and brltty, the "
                                               "braille display driver, is running: it may have claimed the adapter "
                                               "as a braille display."),
                       {port, detail}),
             Sentence(QT_TRANSLATE_NOOP("FailureText",
                                "Tell brltty to leave this adapter alone: set braille-driver in /etc/brltty.conf to "
                                "the driver of your braille display instead of auto, or turn off the line of "
                                "brltty's udev rule that names this adapter's USB vendor and product id; then unplug "
                                "the adapter and plug it in again."))}};
}

const char* NotAPortText(PortKind kind)
{
    // Each text may use %1 and nothing higher, because OpeningSentences fills in the port alone.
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
    // Also catches a kind added later, which then gets this general sentence until it has one of
    // its own.
    default:
        return QT_TRANSLATE_NOOP("FailureText", "%1 is not a port.");
    }
}

// The causes of opening a port: which port, and whether it can be had.
std::optional<Sentences> OpeningSentences(const SendResult& result, const Wording& destination, const Wording& detail)
{
    const Wording& port = destination;
    // A cause outside this group ends in nullopt, which tells Explain to ask the next group. The
    // other groups below answer in the same way.
    switch (result.failure.cause) {
    case SendCause::NotAPort:
        return Say(NotAPortText(result.failure.portKind), {port}, FailureHint::ListPorts);
    case SendCause::NoSuchPort:
        return Say(QT_TRANSLATE_NOOP("FailureText", "There is no port \"%1\" (%2)."), {port, detail},
                   FailureHint::ListPorts);
    case SendCause::PortIsFolder:
        return Say(QT_TRANSLATE_NOOP("FailureText", "\"%1\" is a folder, not a port."), {port}, FailureHint::ListPorts);
    // Not built with Say because it has two sentences. AccessAdvice gets the plain device path and
    // the group from the failure, as its advice depends on them and not on how the port is worded.
    case SendCause::AccessDenied:
        return Sentences{{Sentence(QT_TRANSLATE_NOOP("FailureText", "No permission to use the port %1 (%2)."),
                                   {port, detail}),
                          AccessAdvice(result.destination.name, result.failure.accessGroup)}};
    // The detail is left out here: the sentence already says the whole cause.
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
std::optional<Sentences> LineSentences(const SendResult& result, const Wording& destination, const Wording& detail)
{
    const Wording& port = destination;
    switch (result.failure.cause) {
    case SendCause::LineSettingsUnreadable:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "Cannot read the line settings of %1 (%2). Check that it is a serial port."),
                   {port, detail});
    // These line settings are also written out in StepPhrase's text for CheckLineSettings, so a
    // change to them has to be made in both, and in the translations.
    case SendCause::LineSettingsRefused:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "The port %1 does not take 9600 baud, 8 data bits, no parity, 1 stop bit with "
                                     "XON/XOFF (%2). Check that it is a serial port that supports these settings."),
                   {port, detail});
    // The number of seconds is a value and not part of the text, so a changed kPortSendTimeout
    // shows up here without a new translation.
    case SendCause::LineHeld:
        return Say(QT_TRANSLATE_NOOP("FailureText",
                                     "The frame did not leave %1 within %2 seconds: the printer may be holding the "
                                     "line (XOFF), switched off or disconnected. Check the printer and its cable, "
                                     "then try again."),
                   {port, Seconds(kPortSendTimeout)});
    // Has the same time limit as LineHeld but a different meaning: here the device did not take
    // the data, there the frame was stuck on its way out of the line.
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
std::optional<Sentences> ServerSentences(const SendResult& result, const Wording& destination, const Wording& detail)
{
    // The server's address as the failure recorded it. It is worded verbatim because it is a host
    // name or a path, which must read the same in every language.
    const Wording server = Wording::Verbatim(result.failure.server);
    const Wording& queue = destination;
    switch (result.failure.cause) {
    // Names no server, since the printing module itself is what could not be had. The hint points
    // to a port, because a send to a port does without the spooler.
    case SendCause::SpoolerUnavailable:
        return Say(SpoolerUnavailableText(), {detail}, FailureHint::SendToPort);
    case SendCause::ServerNotRunning:
        return Say(ServerNotRunningText(), {server, queue});
    case SendCause::ServerNoAnswer:
        // Values go by number and not by where they stand in the sentence: the queue is %3 though
        // it is read before the seconds, %2. The list below therefore runs server, seconds, queue.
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
        // The server's address stands in two places as %1, so it is passed once and the queue
        // stays %2. Passing it twice would put the address where the queue belongs.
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
    // This cause and the next two are about the address itself, whichever queue was meant, so the
    // server is the one value they take.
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
    // Takes the detail as %3, because the reason for the refusal is in the platform's words.
    // EncryptionNoAnswer below does without it: running out of time is its whole reason.
    case SendCause::EncryptionRefused:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 is running, but does not make the encrypted "
                                                    "connection that your settings require (CUPS_ENCRYPTION, or "
                                                    "Encryption in client.conf), so %2 cannot be reached (%3). Set "
                                                    "Encryption to IfRequested, or ask the print server's "
                                                    "administrator to turn encryption on, then try again."),
                   {server, queue, detail});
    case SendCause::EncryptionNoAnswer:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 did not complete in time the encrypted "
                                                    "connection that your settings require (CUPS_ENCRYPTION, or "
                                                    "Encryption in client.conf), so %2 cannot be reached. Check that "
                                                    "%1 is a CUPS server that offers encryption, then try again."),
                   {server, queue});
    // Worded as a doubt and not as a loss: a server that stays silent after the data went out may
    // or may not have taken the frame.
    case SendCause::DocumentNotConfirmed:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server at %1 did not confirm within %2 seconds that it "
                                                    "took the frame for %3, so the printer may not get it."),
                   {server, Seconds(kSpoolerAnswerTimeout), queue});
    default:
        return std::nullopt;
    }
}

// The causes of a queue that the server reached.
std::optional<Sentences> QueueSentences(const SendResult& result, const Wording& destination, const Wording& detail)
{
    const Wording& queue = destination;
    // The hint follows the remedy: ListPrinters where another printer has to be chosen, SendToPort
    // where the frame can go round the queue, and none where the sentence gives neither way out.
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
    // Takes the platform's words alone and not the detail, which would put the failed step in
    // front of them: "(cannot create a job on Zel: ...)" in a sentence that already says what is
    // not allowed.
    case SendCause::PrintingForbidden:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server does not let this user print to %1 (%2). Ask the "
                                                    "print server's administrator to allow it, or send the frame "
                                                    "directly to the printer's port."),
                   {queue, Wording::Verbatim(result.failure.platformText)}, FailureHint::SendToPort);
    case SendCause::ClassWithoutPrinters:
        // %1 is also the last word of the lpadmin command, so the class name has to appear there
        // exactly as CUPS knows it. PRINTER stays for the user to fill in.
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

// The causes of a job that the server had, which the printer never took.
std::optional<Sentences> JobSentences(const SendResult& result, const Wording& /*destination*/, const Wording& detail)
{
    // Made before the cause is known, so for a failure without a job it is a name such as "Zel-0",
    // which is then dropped with the nullopt. The destination is not needed, as the job's name
    // begins with the queue; the parameter is there to fit the Part type in Explain.
    const Wording job = Wording::Verbatim(JobName(result, result.failure.job));
    switch (result.failure.cause) {
    case SendCause::JobAborted:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server gave up the job %1 before the printer got the "
                                                    "frame (%2). Check the printer and its connection, then try "
                                                    "again."),
                   {job, detail});
    case SendCause::JobCanceled:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The job %1 was cancelled on the print server before the printer "
                                                    "got the frame (%2). Send the frame again if it is still needed."),
                   {job, detail});
    case SendCause::JobStopped:
        return Say(QT_TRANSLATE_NOOP("FailureText", "The print server stopped the job %1 before the printer got the "
                                                    "frame (%2). Check the printer and its connection, then try "
                                                    "again."),
                   {job, detail});
    default:
        return std::nullopt;
    }
}

// Whether the failure's job has ended on the server, so that nothing of it
// is left to cancel.
bool JobEnded(SendCause cause)
{
    // JobStopped is left out on purpose: a stopped job is still on the server and could print
    // later. So a stopped job 12 also gets JobOutcome's sentence about cancelling, while an
    // aborted one does not.
    return cause == SendCause::JobAborted || cause == SendCause::JobCanceled;
}

// The cause of a list that could not be read.
std::optional<Sentences> ListSentences(const SendResult& result, const Wording& destination, const Wording& detail)
{
    if (result.failure.cause != SendCause::ListFailed)
        return std::nullopt;
    // The destination here is a phrase from ListName, itself translated, so the sentence begins
    // "Cannot read the list of ports". The detail has no step in it, because StepPhrase has none
    // for listings.
    return Say(QT_TRANSLATE_NOOP("FailureText", "Cannot read %1 (%2)."), {destination, detail});
}

// The sentences of the part that words the failure's cause, about
// destination; none for no
// cause. Each part knows only its own causes, so a test asks every cause.
Sentences Explain(const SendResult& result, const Wording& destination, const Wording& detail)
{
    using Part = std::optional<Sentences> (*)(const SendResult&, const Wording&, const Wording&);
    // The first group that answers ends the search. No cause appears in two groups, so their order
    // does not change the result; a new group has to be added to this list to be asked at all.
    for (const Part part :
         {OpeningSentences, LineSentences, ServerSentences, QueueSentences, JobSentences, ListSentences}) {
        if (std::optional<Sentences> sentences = part(result, destination, detail))
            return *std::move(sentences);
    }
    // Reached for a cause that no group knows: no sentences and no hint.
    return {};
}

// What became of the job a failed send made, by its CUPS name (Zel-12).
Wording JobOutcome(const SendResult& result)
{
    // Cut at the slash as in JobName, because lpstat's -o is given the queue and not one of its
    // instances.
    const std::string queue = result.destination.name.substr(0, result.destination.name.find('/'));
    const std::string job = JobName(result, result.failure.job);
    // True is the one case in which it is certain that the job will not print. The text below has
    // to leave open both that it still prints and that it already has.
    if (result.failure.jobCancelled)
        return Sentence(QT_TRANSLATE_NOOP("FailureText", "The job %1 was cancelled."), {Wording::Verbatim(job)});
    // The lpstat command has "-W all" because it lists jobs that are not completed by default, and
    // this one may have finished by the time the user looks. %1 is used twice, in the sentence and
    // in the cancel command.
    return Sentence(QT_TRANSLATE_NOOP("FailureText", "The job %1 could not be cancelled: it may still print, or may have "
                                             "printed. See it with \"lpstat -W all -o %2\", and cancel it with "
                                             "\"cancel %1\"."),
                    {Wording::Verbatim(job), Wording::Verbatim(queue)});
}

// What the failed step was doing, in words.
const char* StepPhrase(SendStep step)
{
    // The phrases start in lower case and have no full stop, since they end up in parentheses
    // within a sentence. There is no default: a step without a phrase falls through to the empty
    // one at the end.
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
    case SendStep::FollowJob:
        return QT_TRANSLATE_NOOP("FailureText", "the printer %1 did not take the job");
    case SendStep::ListPorts:
    case SendStep::ListPrinters:
        break;
    }
    // Tells Detail that there is no step to name.
    return "";
}

// The failed step and the platform's own words about it.
Wording Detail(const SendFailure& failure, const Wording& destination)
{
    const char* phrase = StepPhrase(failure.step);
    // Without a phrase an empty Wording takes the step's place. With one, step OpenPort on
    // /dev/lp0 and the system's "Permission denied" make "cannot open /dev/lp0: Permission
    // denied".
    Wording step = *phrase != '\0' ? Sentence(phrase, {destination}) : Wording{};
    return Wording::Joined({std::move(step), Wording::Verbatim(failure.platformText)}, ": ");
}

// Why result failed, its destination (a port, a queue, a list) so worded.
FailureExplanation Explained(const SendResult& result, const Wording& destination)
{
    // The detail is worded for every failure, also for those whose sentence has no place for it.
    // That costs little and spares the groups from building it themselves.
    Sentences sentences = Explain(result, destination, Detail(result.failure, destination));
    // Job 0 means that the send failed before it had made a job, so there is nothing to cancel. An
    // ended job is skipped as well, since its own sentence already tells how it ended.
    if (result.failure.job != 0 && !JobEnded(result.failure.cause))
        sentences.sentences.push_back(JobOutcome(result));
    // Moves the list of sentences out but not the hint, which can therefore still be read here.
    return {Wording::Joined(std::move(sentences.sentences), " "), sentences.hint};
}

// What a failed listing was reading, as the destination of its sentences.
const char* ListName(SendStep step)
{
    // Whatever is not ListPorts counts as the list of printers, the same split that
    // ExplainListFailure makes for directToPort.
    return step == SendStep::ListPorts ? QT_TRANSLATE_NOOP("FailureText", "the list of ports")
                                       : QT_TRANSLATE_NOOP("FailureText", "the list of printers");
}

} // namespace

Wording Sentence(const char* text, std::vector<Wording> values)
{
    // The Wording refers to the characters of text and does not own them, so text has to outlive
    // it. String literals, as used throughout here, do.
    return {{kContext, text}, std::move(values)};
}

FailureExplanation ExplainFailure(const SendResult& result)
{
    // Verbatim, because a port's path or a queue's name is the same in every language and must not
    // be looked up in a catalog.
    return Explained(result, Wording::Verbatim(result.destination.name));
}

FailureExplanation ExplainListFailure(const DestinationList& list)
{
    const int directToPort = list.failure.step == SendStep::ListPorts ? 1 : 0;
    // Dresses the listing up as a send so that it can share Explained. The destination's name
    // stays empty and does not show: the sentence takes its destination from ListName, as a
    // Wording with a translation of its own.
    return Explained({{directToPort, {}}, list.failure, false}, Sentence(ListName(list.failure.step)));
}

Wording PausedQueueNotice(const SendResult& result)
{
    // A class that can print nowhere comes first, because resuming the class would not help: one
    // of its printers has to be resumed. Whether the queue is paused at all is not looked at here;
    // that is up to the caller.
    if (!result.unavailableMembers.empty()) {
        std::string members;
        // The comma goes in front of each name but the first, for which members is still empty:
        // Front and Back become "Front, Back".
        for (const std::string& member : result.unavailableMembers)
            members.append(members.empty() ? "" : ", ").append(member);
        return Sentence(QT_TRANSLATE_NOOP("FailureText", "The printer %1 is a class whose printers (%2) are all "
                                                         "paused or refuse jobs: it holds the job until one of them "
                                                         "is resumed and accepts jobs (cupsenable PRINTER, cupsaccept "
                                                         "PRINTER)."),
                        {Wording::Verbatim(result.destination.name), Wording::Verbatim(members)});
    }
    return Sentence(PausedQueueText(), {Wording::Verbatim(result.destination.name)});
}

Wording ExplainWaiting(const SendResult& result)
{
    // Expects a result whose job really is waiting: neither this nor the job number is checked,
    // and the sentences below would name whatever number is there.
    const JobWait& waiting = result.waiting;
    const Wording job = Wording::Verbatim(JobName(result, waiting.job));
    // Without the instance, so that it agrees with the beginning of the job's name.
    const Wording queue = Wording::Verbatim(result.destination.name.substr(0, result.destination.name.find('/')));
    std::vector<Wording> sentences;
    // A hold decides before the printer's state does: a held job stays where it is until released,
    // even if the printer is idle. Otherwise the printer's state is added when the server gave
    // one, and left out when it is empty, which would end the sentence in a bare colon.
    if (waiting.held)
        sentences.push_back(Sentence(QT_TRANSLATE_NOOP("FailureText", "The print server holds the job %1 until it is "
                                                                      "released (hold: %2), and the printer has not "
                                                                      "got the frame yet."),
                                     {job, Wording::Verbatim(waiting.holdUntil)}));
    else if (waiting.printerState.empty())
        sentences.push_back(Sentence(QT_TRANSLATE_NOOP("FailureText", "The print server holds the job %1 and has not "
                                                                      "given it to the printer yet."),
                                     {job}));
    else
        sentences.push_back(Sentence(QT_TRANSLATE_NOOP("FailureText", "The print server holds the job %1 and has not "
                                                                      "given it to the printer yet: %2."),
                                     {job, Wording::Verbatim(waiting.printerState)}));
    // Independent of the branch above, as a job can be held and its printer stopped at once. The
    // user then has two things to put right and reads three sentences: the hold, the paused queue
    // and the advice.
    if (waiting.printerStopped)
        sentences.push_back(Sentence(PausedQueueText(), {queue}));
    // Both advice texts are given the same two values, the job as %1 and the queue as %2, so
    // either has to keep to these numbers.
    sentences.push_back(Sentence(waiting.held ? HeldJobAdvice() : WaitingJobAdvice(), {job, queue}));
    return Wording::Joined(std::move(sentences), " ");
}

} // namespace zel
