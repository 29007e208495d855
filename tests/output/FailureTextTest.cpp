/*
 * Builds failed SendResults by hand and checks the explanation made of each, so no port or print
 * server has to fail for real. Small helpers fill in the destination and the failure, and Explain
 * turns the result into text and a hint. The tables look for a fragment of the text, which leaves
 * the words around it free to change. The last tests check how sentences reach the translator and
 * how FillPlaces puts values into numbered places.
 */
#include "output/FailureText.h"
#include "tests/fixtures/EnglishExplanation.h"
#include "tests/output/SystemAdviceCases.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// The 1 marks a destination that is a port; the queue helpers pass 0. The platform's words are
// always "some detail", so a test can find them in the text. Pass a port kind where the wording
// depends on it, as for a stalled device.
SendResult PortFailure(const std::string& port, SendStep step, SendCause cause, PortKind portKind = PortKind::Terminal)
{
    return {{1, port},
            {.step = step, .cause = cause, .platformText = "some detail", .portKind = portKind},
            false};
}

// Only the kind varies, and with it the noun in the advice: Disk gives "is a disk", Pipe gives "is
// a pipe (FIFO)".
SendResult NotAPort(const std::string& path, PortKind portKind)
{
    return PortFailure(path, SendStep::CheckPort, SendCause::NotAPort, portKind);
}

SendResult QueueFailure(const std::string& queue, SendStep step, SendCause cause)
{
    return {{0, queue}, {.step = step, .cause = cause, .platformText = "some detail"}, false};
}

// Sets the server and leaves the platform's words empty, the reverse of QueueFailure. The queue is
// fixed as Zel, the name the expected messages hold.
SendResult ServerFailure(SendStep step, SendCause cause)
{
    return {{0, "Zel"}, {.step = step, .cause = cause, .server = "localhost:631"}, false};
}

Explained Explain(const SendResult& result)
{
    return EnglishExplanation(ExplainFailure(result));
}

TEST(ExplainFailure, SaysWhatWentWrongAndWhatToDo)
{
    // Cause and step both matter to the advice: ClaimedByBrailleDriver must lead to
    // /etc/brltty.conf when locking the port failed, but to a udev rule when opening it failed. A
    // new row needs a fragment that sets its advice apart from the others.
    const struct {
        const char* name;
        SendResult result;
        const char* advice;
        FailureHint hint;
    } cases[] = {
        {"a disk", NotAPort("/dev/loop0", PortKind::Disk), "/dev/loop0 is a disk, not a port.", FailureHint::ListPorts},
        {"a pipe", NotAPort("/tmp/fifo", PortKind::Pipe), "is a pipe (FIFO), not a port", FailureHint::ListPorts},
        {"a socket", NotAPort("/run/cups/cups.sock", PortKind::Socket), "is a socket, not a port", FailureHint::ListPorts},
        {"the terminal multiplexer", NotAPort("/dev/ptmx", PortKind::TerminalMultiplexer), "pseudo-terminal's own path", FailureHint::ListPorts},
        {"no such port", PortFailure("/dev/ttyUSB7", SendStep::OpenPort, SendCause::NoSuchPort), "There is no port", FailureHint::ListPorts},
        {"port locked", PortFailure("/dev/ttyUSB0", SendStep::LockPort, SendCause::PortInUse), "in use by another program", FailureHint::None},
        {"adapter claimed by brltty", PortFailure("/dev/ttyUSB0", SendStep::LockPort, SendCause::ClaimedByBrailleDriver), "/etc/brltty.conf", FailureHint::None},
        {"adapter gone to brltty", PortFailure("/dev/ttyACM0", SendStep::OpenPort, SendCause::ClaimedByBrailleDriver), "udev rule", FailureHint::None},
        {"a folder", PortFailure("/dev", SendStep::OpenPort, SendCause::PortIsFolder), "is a folder, not a port", FailureHint::ListPorts},
        {"hung-up line", PortFailure("/dev/ttyUSB0", SendStep::OpenPort, SendCause::PortNotResponding), "does not respond", FailureHint::None},
        {"port that cannot be opened", PortFailure("/dev/ttyUSB0", SendStep::OpenPort, SendCause::CannotOpenPort), "Cannot open the port /dev/ttyUSB0", FailureHint::None},
        {"settings unreadable", PortFailure("/dev/ttyUSB0", SendStep::ReadLineSettings, SendCause::LineSettingsUnreadable), "serial port", FailureHint::None},
        {"settings refused", PortFailure("/dev/ttyUSB0", SendStep::ApplyLineSettings, SendCause::LineSettingsRefused), "9600 baud", FailureHint::None},
        {"stalled line", PortFailure("/dev/ttyUSB0", SendStep::WritePort, SendCause::LineHeld), "holding the line (XOFF)", FailureHint::None},
        {"stalled device", PortFailure("/dev/random", SendStep::WritePort, SendCause::DeviceNotTaking, PortKind::Device), "did not take the data in time (within 3 seconds)", FailureHint::None},
        {"write error", PortFailure("/dev/ttyUSB0", SendStep::WritePort, SendCause::WriteFailed), "cable", FailureHint::None},
        {"no such printer", QueueFailure("Zel", SendStep::QueryQueue, SendCause::NoSuchQueue), "There is no printer \"Zel\"", FailureHint::ListPrinters},
        {"printer that fails otherwise", QueueFailure("Zel", SendStep::CreateJob, SendCause::QueueFailed), "Cannot print to Zel", FailureHint::None},
        {"server silent", ServerFailure(SendStep::QueryQueue, SendCause::ServerNoAnswer), "did not answer about Zel within 3 seconds", FailureHint::None},
        {"server hung up", ServerFailure(SendStep::QueryQueue, SendCause::ServerHungUp), "closed the connection before it answered", FailureHint::None},
        {"raw data refused", QueueFailure("Zel", SendStep::StartDocument, SendCause::RawDataRefused), "directly to the printer's port", FailureHint::SendToPort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Explained explanation = Explain(c.result);
        EXPECT_NE(explanation.text.find(c.advice), std::string::npos) << explanation.text;
        // Checked apart from the advice, since a fragment such as "cable" does not show that the
        // port or queue is named.
        EXPECT_NE(explanation.text.find(c.result.destination.name), std::string::npos) << explanation.text;
        EXPECT_EQ(explanation.hint, c.hint);
        // No front end's own words: each adds its own hint. Nor a
        // platform's words that say nothing.
        for (const char* word : {"zelctl", "Output directly to port", "Setting...", "Success"})
            EXPECT_EQ(explanation.text.find(word), std::string::npos) << explanation.text;
    }
}

// Where the advice names the system's tools, each platform has its own
// words, and none of another platform's.
TEST(ExplainFailure, AdvisesWithThisSystemsOwnTools)
{
    // The cases and the foreign words come from the same fixture, so expected advice must not
    // contain a word that ForeignWords lists.
    for (const AdviceCase& c : SystemAdviceCases()) {
        SCOPED_TRACE(c.name);
        // Built here because the case brings its own access group, which none of the helpers sets.
        const SendResult result{{c.destination.directToPort, c.destination.name},
                                {.step = c.step,
                                 .cause = c.cause,
                                 .platformText = "some detail",
                                 .accessGroup = c.accessGroup},
                                false};
        const Explained explanation = Explain(result);
        EXPECT_NE(explanation.text.find(c.advice), std::string::npos) << explanation.text;
        EXPECT_NE(explanation.text.find(c.destination.name), std::string::npos) << explanation.text;
        EXPECT_EQ(explanation.hint, c.hint);
        for (const char* word : ForeignWords())
            EXPECT_EQ(explanation.text.find(word), std::string::npos) << explanation.text;
    }
    // The failure stays empty, as this text comes from PausedQueueNotice and not from
    // ExplainFailure. It is compared whole, not by a fragment.
    const SendResult paused{{0, "Zel"}, {}, true};
    const std::string notice = Compose(PausedQueueNotice(paused), Untranslated);
    EXPECT_EQ(notice, PausedQueueAdvice());
}

// The parts that word the causes each answer for their own: a cause that
// none takes would be told in no words at all.
TEST(ExplainFailure, EveryCauseHasItsWords)
{
    // Walks the numeric values from NotAPort to ListFailed, both included. A cause declared
    // outside these two is not visited, so a new one belongs between them.
    for (int cause = static_cast<int>(SendCause::NotAPort); cause <= static_cast<int>(SendCause::ListFailed); ++cause) {
        SCOPED_TRACE(cause);
        // The step and the port stay the same for each cause, even for causes that belong to a
        // queue, so a cause must have words whatever the step is.
        const SendResult result{{1, "/dev/ttyUSB0"},
                                {.step = SendStep::OpenPort, .cause = static_cast<SendCause>(cause)},
                                false};
        EXPECT_NE(Explain(result).text, "");
    }
}

TEST(ExplainFailure, NamesTheFailedStepWithThePlatformsWords)
{
    // The detail in brackets is the failed step, then a colon and the platform's words. The
    // /dev/ttyS1 row has no platform's words, so its detail must end without a colon.
    const struct {
        SendResult result;
        const char* detail;
    } cases[] = {
        {PortFailure("/dev/ttyUSB0", SendStep::OpenPort, SendCause::PortNotResponding),
         "(cannot open /dev/ttyUSB0: some detail)"},
        {PortFailure("/dev/ttyUSB0", SendStep::ReadBackLineSettings, SendCause::LineSettingsRefused),
         "(cannot read back the line settings of /dev/ttyUSB0: some detail)"},
        {{{1, "/dev/ttyS1"},
          {.step = SendStep::CheckLineSettings, .cause = SendCause::LineSettingsRefused},
          false},
         "(/dev/ttyS1 did not take all of 9600 baud 8N1 raw with XON/XOFF)"},
        {QueueFailure("Zel", SendStep::SendDocument, SendCause::DocumentRefused),
         "(cannot send the document to Zel: some detail)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        const std::string text = Explain(c.result).text;
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
}

TEST(ExplainFailure, HasEverySentenceTranslatedByTheFrontEndsCatalog)
{
    std::vector<std::string> seen;
    // Stands in for a catalog: it notes each source in the order asked for and puts it in angle
    // brackets. Whatever ends up outside brackets did not come from a translated text.
    const Translate marking = [&seen](const Text& text) {
        EXPECT_EQ(std::string(text.context), "FailureText");
        seen.push_back(text.source);
        return std::string("<").append(text.source).append(">");
    };
    // The job number and the cancelled flag add the second sentence, in which queue and number are
    // joined as Zel-12.
    SendResult result = QueueFailure("Zel", SendStep::CreateJob, SendCause::QueueFailed);
    result.failure.job = 12;
    result.failure.jobCancelled = true;
    EXPECT_EQ(Compose(ExplainFailure(result).text, marking),
              "<Cannot print to Zel (<cannot create a job on Zel>: some detail).> <The job Zel-12 was cancelled.>");
    // Sources arrive with their places still unfilled. The step comes before the sentence around
    // it, because its translation is part of the value for %2.
    EXPECT_EQ(seen, (std::vector<std::string>{"cannot create a job on %1", "Cannot print to %1 (%2).",
                                              "The job %1 was cancelled."}));
}

TEST(FillPlaces, PutsEachValueInItsPlacesOnce)
{
    // Places count from 1, and a place without a value stays as written, like %3 with one value.
    // Inserted values are not searched again: the value "%2 %1" goes in as it is, although it
    // looks like two places.
    const struct {
        struct {
            const char* text;
            std::vector<std::string> values;
        } text;
        const char* filled;
    } cases[] = {
        {{"no places", {}}, "no places"},
        {{"%1 and %2", {"a", "b"}}, "a and b"},
        {{"%2 before %1, %1 again", {"a", "b"}}, "b before a, a again"},
        {{"a value with %1 in it: %1", {"%2 %1"}}, "a value with %2 %1 in it: %2 %1"},
        {{"100% sure, %3 has no value", {"a"}}, "100% sure, %3 has no value"},
        {{"%", {"a"}}, "%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.text);
        EXPECT_EQ(FillPlaces(c.text.text, c.text.values), c.filled);
    }
}

} // namespace

} // namespace zel::test
