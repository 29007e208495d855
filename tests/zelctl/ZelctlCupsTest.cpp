#include "tests/fixtures/AnswerHoldingRelay.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/HangingUpServer.h"
#include "tests/fixtures/ProgramOnTerminal.h"
#include "tests/fixtures/ScriptedServer.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"
#include "tests/fixtures/StoppedServer.h"
#include "tests/fixtures/TemporaryClass.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/fixtures/TemporaryQueue.h"
#include "tests/fixtures/TricklingServer.h"
#include "tests/zelctl/ZelctlRun.h"
#include "protocol/CommandFrames.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zel::test {

namespace {

TEST(ZelctlCups, PrintServerThatIsDownHangsUpOrIsLateSaysSoWithinTheDeadline)
{
    // The servers outlive the loop below: each case only borrows a path, and the tally of the
    // trickling one is read after its run has ended.
    const StoppedServer stopped;
    const HangingUpServer hangingUp;
    const UnansweringServer silent;
    TricklingServer trickling;
    const struct {
        const char* kind;
        std::string server;
        std::string message;
    } cases[] = {
        {"stopped", stopped.Path(), "zelctl: The print server at " + stopped.Path() + " is not running"},
        {"hanging up", hangingUp.Path(),
         "zelctl: The print server at " + hangingUp.Path() + " closed the connection before it answered about Zel"},
        {"silent", silent.Path(), "zelctl: The print server at " + silent.Path() + " did not answer about Zel within 3 seconds"},
        {"trickling", trickling.Path(), "zelctl: The print server at " + trickling.Path() + " did not answer about Zel within 3 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Made anew in each round and gone at its end, so that no case runs against the server of
        // the one before.
        const ServerOverride server(c.server);
        const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
        // Both are texts for system error codes. Either one in the message would mean that a stale
        // or made-up code was shown in place of the cause.
        EXPECT_EQ(run.err.find("Success"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Host is down"), std::string::npos) << run.err;
    }
    // The connections are counted only once the server is idle, since one still open would not yet
    // be in its final state.
    const std::optional<TricklingServer::Tally> tally = trickling.WhenIdle(std::chrono::seconds(10));
    ASSERT_TRUE(tally.has_value());
    // Without this check, a server that was never reached would pass the next line with 0 equal to
    // 0.
    EXPECT_GT(tally->connections, 0);
    EXPECT_EQ(tally->cutOff, tally->connections);
}

TEST(ZelctlCups, SendToAPrinterMakesARawJob)
{
    // Taken before the run: the wait below needs it to tell the new job from those that earlier
    // tests left in the history of Zel.
    const int before = NewestJobId("Zel");
    const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, "sent network: DHCP (7 bytes) to printer Zel\n");
    EXPECT_EQ(run.err, "");
    // The capture is complete only when the job has finished, so the wait must come before it is
    // read.
    ASSERT_TRUE(WaitForFinishedJob("Zel", before).has_value());
    EXPECT_EQ(TakeCapture("zel.bin"), (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}));
}

// Sent only when the server confirmed the document: one that took it and
// never said so may not have kept it.
TEST(ZelctlCups, DocumentTheServerNeverConfirmsIsNoSend)
{
    const int before = NewestJobId("Zel");
    // The third request is Send-Document, after Get-Printer-Attributes and Create-Job.
    const AnswerHoldingRelay relay(CupsdDir() + "/cups.sock", 3, AnswerHoldingRelay::kForEver);
    // The override ends with the lambda, after the run but before the queue is looked at: the job
    // queries below then go straight to cupsd and not through the relay, which would count them as
    // requests and might hold their answers.
    const ZelctlRun run = [&] {
        const ServerOverride server(relay.Path());
        return RunWith({"--printer", "Zel", "dhcp"});
    }();
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("did not confirm"), std::string::npos) << run.err;
    // Printed or cancelled, but not left waiting; and named. Job ids count
    // the jobs of every queue, so it is read back, not foretold.
    const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
    // Stops the test here if no job finished, as the next line reads the id out of the optional.
    ASSERT_TRUE(job.has_value());
    EXPECT_NE(run.err.find("Zel-" + std::to_string(job->id)), std::string::npos) << run.err;
    // The bytes are not compared, because the job may have been printed or cancelled and both are
    // accepted here.
    TakeCapture("zel.bin");
}

// The server made the job, but its answer came after the deadline: the
// job, which has no document, must not stay on the queue.
TEST(ZelctlCups, CreateJobAnsweredTooLateLeavesNoEmptyJob)
{
    // Request 2 is Create-Job. Its answer is held for 5 seconds, past the 3 seconds that zelctl
    // waits for a server, yet it does come in the end, unlike with kForEver.
    const AnswerHoldingRelay relay(CupsdDir() + "/cups.sock", 2, std::chrono::seconds(5));
    const ZelctlRun run = [&] {
        const ServerOverride server(relay.Path());
        return RunWith({"--printer", "Zel", "dhcp"});
    }();
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_TRUE(run.err.starts_with("zelctl: The print server at " + relay.Path() + " did not answer")) << run.err;
    // Asked as soon as the run returns, with no wait: zelctl itself must have got rid of the job
    // before it ended.
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
    // Matters only when the check above fails: the stray job would otherwise stay on Zel and
    // disturb the tests that follow.
    CancelAllJobs("Zel");
}

// Banner pages around the frame would reach the printer as commands.
TEST(ZelctlCups, QueueWithBannerPagesGetsTheFrameAlone)
{
    // The two values are the sheets before and after the document. As a default of the queue they
    // apply unless the job itself asks for something else.
    const TemporaryQueue bannered("Bannered", {"job-sheets-default=standard,standard"});
    const int before = NewestJobId(bannered.Name());
    const ZelctlRun run = RunWith({"--printer", bannered.Name(), "dhcp"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    ASSERT_TRUE(WaitForFinishedJob(bannered.Name(), before).has_value());
    // Compared as a whole, so a single banner byte before or after the frame makes the test fail.
    EXPECT_EQ(TakeCapture(bannered.CaptureFile()), (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}));
}

// libcups's own prompt would wait on the terminal for ever.
TEST(ZelctlCups, QueueThatNeedsAPasswordSaysSoWithoutWaitingForOne)
{
    const TemporaryQueue guarded("Guarded", {"printer-op-policy=password"});
    // Run as a program on a terminal of its own, because a prompt would show and block only there.
    // Over TCP the server cannot tell the user by the credentials of a local socket, so it has to
    // ask for a password.
    const TerminalRun run =
        RunOnTerminal({ZELCTL, "--printer", guarded.Name(), "dhcp"}, {"CUPS_SERVER=" + CupsdTcpAddress()});
    // An empty exit code means that the program had not ended in the time it was given, as it
    // would if it sat at a prompt. It must be ruled out before the code is read below.
    ASSERT_TRUE(run.exitCode.has_value()) << "still running; it showed: " << run.shown;
    EXPECT_EQ(*run.exitCode, kExitFailure) << run.shown;
    EXPECT_NE(run.shown.find("needs a user name and password"), std::string::npos) << run.shown;
    EXPECT_EQ(ActiveJobCount(guarded.Name()), 0);
}

// The user's settings require encryption, in the environment or in
// client.conf: a server that runs without it, or takes the connection and
// never answers, is named as such within the bound, never as stopped.
TEST(ZelctlCups, EncryptionThatTheSettingsRequireIsBoundedAndNamed)
{
    const UnansweringServer silent;
    const TemporaryFolder home;
    std::filesystem::create_directories(home.Path() / ".cups");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any program reads it.
    std::ofstream(home.Path() / ".cups" / "client.conf") << "ServerName " << silent.Path() << "\nEncryption Required\n";
    const struct {
        const char* kind;
        std::vector<std::string> command;
        std::vector<std::string> environment;
        const char* says;
    } cases[] = {
        {"running without encryption", {"--printer", "Zel", "dhcp"},
         {"CUPS_SERVER=" + CupsdDir() + "/cups.sock", "CUPS_ENCRYPTION=Required"},
         "is running, but does not make the encrypted connection that your settings require"},
        {"silent, listing", {"list"}, {"CUPS_SERVER=" + silent.Path(), "CUPS_ENCRYPTION=Required"},
         "did not complete in time the encrypted connection that your settings require"},
        // TLS from the first byte: libcups alone would give the handshake 10 s.
        {"silent, always encrypted", {"--printer", "Zel", "dhcp"},
         {"CUPS_SERVER=" + silent.Path(), "CUPS_ENCRYPTION=Always"},
         "did not complete in time the encrypted connection that your settings require"},
        // Without CUPS_SERVER (putenv of a bare name removes it), client.conf names the server.
        {"silent, from client.conf", {"--printer", "Zel", "dhcp"}, {"HOME=" + home.Path().string(), "CUPS_SERVER"},
         "did not complete in time the encrypted connection that your settings require"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cases hold only the arguments; the path of the program goes in front as argv[0].
        std::vector<std::string> argv{ZELCTL};
        argv.insert(argv.end(), c.command.begin(), c.command.end());
        const TerminalRun run = RunOnTerminal(argv, c.environment);
        ASSERT_TRUE(run.exitCode.has_value()) << "still running; it showed: " << run.shown;
        EXPECT_EQ(*run.exitCode, kExitFailure) << run.shown;
        EXPECT_NE(run.shown.find(c.says), std::string::npos) << run.shown;
        // Each server here accepts the connection, so advice to start it would mislead the user.
        EXPECT_EQ(run.shown.find("not running"), std::string::npos) << run.shown;
    }
    // Only the first case reaches the real cupsd, and it must fail before a job is made. The
    // environments were given to the programs alone, so this query still goes to cupsd.
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

// Neither sent nor failed: a script that sent again would print twice.
TEST(ZelctlCups, JobThatTheServerHoldsIsNamedAndExitsWithItsOwnStatus)
{
    const TemporaryQueue held("Held", {"job-hold-until-default=indefinite"});
    const ZelctlRun run = RunWith({"--printer", held.Name(), "dhcp"});
    // The queue is new and has had this one send, so its newest job is the one that zelctl must
    // name.
    const std::string job = "Held-" + std::to_string(NewestJobId(held.Name()));
    EXPECT_EQ(run.exitCode, kExitWaiting) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zelctl: The print server holds the job " + job +
                           " until it is released (hold: indefinite), and the printer has not got the frame yet. "
                           "Release it with \"lp -i " + job + " -H resume\", or cancel it with \"cancel " + job +
                           "\".\n");
    // The job must still be there: the message tells the user how to release it, which would be
    // useless had zelctl cancelled it.
    EXPECT_EQ(ActiveJobCount(held.Name()), 1);
}

// Answers the question about the printer with a queue that is idle, so that zelctl goes on to
// Create-Job, where the cases below differ. For any other operation the answer is empty.
std::string QueueIdle(ipp_op_t operation)
{
    if (operation != IPP_OP_GET_PRINTER_ATTRIBUTES)
        return "";
    return ScriptedServer::HttpAnswer(ScriptedServer::IppAnswer(IPP_STATUS_OK, [](ipp_t* answer) {
        ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    }));
}

// What a server said that no cupsd says: each names the real cause.
TEST(ZelctlCups, AnswersThatMakeNoSenseNameTheirCause)
{
    // Not even HTTP: there is no status line, only bytes that end in the blank line that closes a
    // header.
    const ScriptedServer noise([](ipp_op_t) { return std::string("\x7F\x45LF\x02 random bytes\r\n\r\n"); });
    // Here the HTTP part is in order and only the body cannot be read as IPP, so the failure comes
    // one layer later than with noise.
    const ScriptedServer noIpp([](ipp_op_t) { return ScriptedServer::HttpAnswer("\x01\x02 random body of no IPP"); });
    // Create-Job succeeds but carries no job-id attribute, and without an id zelctl has no job to
    // send the document to.
    const ScriptedServer noJobId([](ipp_op_t operation) {
        return operation == IPP_OP_CREATE_JOB ? ScriptedServer::HttpAnswer(ScriptedServer::IppAnswer(IPP_STATUS_OK))
                                              : QueueIdle(operation);
    });
    const ScriptedServer forbidden([](ipp_op_t operation) {
        return operation == IPP_OP_CREATE_JOB ? ScriptedServer::HttpAnswer(ScriptedServer::IppAnswer(
                                                    IPP_STATUS_ERROR_FORBIDDEN, [](ipp_t* answer) {
                                                        // The server's own reason: the case below expects it
                                                        // in brackets within zelctl's message.
                                                        ippAddString(answer, IPP_TAG_OPERATION, IPP_TAG_TEXT,
                                                                     "status-message", nullptr, "Not allowed to print.");
                                                    }))
                                              : QueueIdle(operation);
    });
    const struct {
        const char* kind;
        std::string server;
        const char* cause;
    } cases[] = {
        {"random bytes", noise.Path(), "answered with something that is no print server's answer"},
        {"random body", noIpp.Path(), "answered with something that is no print server's answer"},
        {"no job id", noJobId.Path(), "took the job but gave it no job id"},
        {"not allowed", forbidden.Path(), "does not let this user print to Zel (Not allowed to print.). Ask the"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const ServerOverride server(c.server);
        const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
        // Texts of a success or of an unrelated system error, which could slip in when the failure
        // itself set no error code.
        for (const char* empty : {"Success", "No such file or directory", "successful-ok"})
            EXPECT_EQ(run.err.find(empty), std::string::npos) << run.err;
    }
}

// CUPS_SERVER names something where no print server can be: saying that
// CUPS is not running would send the user the wrong way.
TEST(ZelctlCups, ServerThatIsNoServerSaysWhatItNames)
{
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "client.conf").string();
    std::ofstream(file) << "ServerName localhost\n";
    // A value that starts with a slash is taken as the path of a socket, so the first two exist
    // but are of the wrong kind. The third is a host name under .invalid, a domain reserved so
    // that it never resolves; 631 is the default IPP port.
    const struct {
        std::string server;
        const char* cause;
    } cases[] = {
        {file, "is a file, not a print server's socket"},
        {folder.Path().string(), "is a folder, not a print server's socket"},
        {"no-such-host.invalid", "The print server no-such-host.invalid:631 is not known"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        const ServerOverride server(c.server);
        const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("systemctl start cups"), std::string::npos) << run.err;
    }
}

// Refused, no job is made; forced, the job holds the address as typed.
TEST(ZelctlCups, AnAddressThatMayNotWorkReachesThePrinterOnlyWithForce)
{
    const TemporaryQueue queue("Doubtful", {});
    const std::vector<std::string> words{"static", "192.168.0.10", "255.255.255.0", "192.168.1.1"};
    std::vector<std::string> refused{"--printer", queue.Name()};
    refused.insert(refused.end(), words.begin(), words.end());
    const ZelctlRun run = RunWith(refused);
    EXPECT_EQ(run.exitCode, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with("zelctl: nothing was sent: correct the addresses, or give --force to use them as "
                                  "typed.\n"))
        << run.err;
    // The queue is new, so counting from id 0 covers every job it ever had.
    EXPECT_TRUE(JobsAfter(queue.Name(), 0).empty());

    std::vector<std::string> forced{"--force"};
    // The refused arguments are reused whole, so the two runs differ in --force alone.
    forced.insert(forced.end(), refused.begin(), refused.end());
    const ZelctlRun sent = RunWith(forced);
    EXPECT_EQ(sent.exitCode, kExitOk) << sent.err;
    ASSERT_TRUE(WaitForFinishedJob(queue.Name(), 0).has_value());
    // Exactly one job in all: the forced run sent once and the refused run left nothing behind.
    EXPECT_EQ(JobsAfter(queue.Name(), 0).size(), 1u);
    EXPECT_EQ(TakeCapture(queue.CaptureFile()),
              MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 1, 1}));
}

// lp accepts an instance (a queue with options of its own) as its queue.
TEST(ZelctlCups, InstanceSendsToItsQueue)
{
    // The job is looked up under Zel, since an instance has no queue or jobs of its own on the
    // server.
    const int before = NewestJobId("Zel");
    const ZelctlRun run = RunWith({"--printer", "Zel/draft", "dhcp"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    ASSERT_TRUE(WaitForFinishedJob("Zel", before).has_value());
    EXPECT_EQ(TakeCapture("zel.bin"), (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}));
}

// A paused queue takes the job but does not print it, so the run ends as waiting, neither as sent
// nor as failed.
TEST(ZelctlCups, SendToAPausedPrinterSaysTheJobWaits)
{
    const ZelctlRun run = RunWith({"--printer", "Paused", "buzzer"});
    // Comes before the checks, which need only the texts already collected, so the job is gone
    // from the shared queue whatever they find.
    CancelAllJobs("Paused");
    EXPECT_EQ(run.exitCode, kExitWaiting) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zelctl: The printer Paused is paused: it holds the job until it is resumed (cupsenable Paused).\n");
}

// A class without printers would take the job and never print it: it is
// refused, and no job is left behind.
TEST(ZelctlCups, SendToAClassWithoutPrintersIsRefused)
{
    const TemporaryClass empty("Empty", {});
    const int before = NewestJobId("Empty");
    const ZelctlRun run = RunWith({"--printer", "Empty", "buzzer"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zelctl: Empty is a class without printers: a job sent there would never print. Add a printer "
                       "to the class (sudo lpadmin -p PRINTER -c Empty), or choose one of the printers. List the "
                       "printers with \"zelctl list\".\n");
    // Compares ids and not the number of waiting jobs, as the point is that no job is made in the
    // first place.
    EXPECT_EQ(NewestJobId("Empty"), before);
}

// A class holds the job while none of its printers takes jobs: resuming
// the class would not print it.
TEST(ZelctlCups, SendToAClassWhosePrintersHoldTheJobSaysItWaits)
{
    const struct {
        const char* kind;
        std::vector<std::string> members;
        bool classPaused;
        const char* notice;
    } cases[] = {
        {"printers paused or refusing", {"Paused", "Rejecting"}, false,
         "The printer Waiting is a class whose printers (Paused, Rejecting) are all paused or refuse jobs: it holds "
         "the job until one of them is resumed and accepts jobs (cupsenable PRINTER, cupsaccept PRINTER)."},
        {"class paused", {"Zel"}, true,
         "The printer Waiting is paused: it holds the job until it is resumed (cupsenable Waiting)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both cases use the same class name, so the class of one round has to be gone before the
        // next round makes its own.
        const TemporaryClass waiting("Waiting", c.members);
        // Paused only after it was made. Its member Zel could print, so the notice must name the
        // class itself as what to resume, not its printers.
        if (c.classPaused) {
            ASSERT_EQ(std::system("cupsdisable Waiting"), 0);
        }
        const ZelctlRun run = RunWith({"--printer", "Waiting", "buzzer"});
        EXPECT_EQ(run.exitCode, kExitWaiting) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zelctl: " + std::string(c.notice) + "\n");
        EXPECT_EQ(ActiveJobCount("Waiting"), 1) << "the job waits on the class";
        // Must run while the class still exists, as it is removed at the end of the round.
        CancelAllJobs("Waiting");
    }
}

// One printer of the class that takes jobs is enough: no notice.
TEST(ZelctlCups, SendToAClassWithOnePrinterThatTakesJobsPrints)
{
    // Zel is the one member able to print, so the frame can only turn up in zel.bin, though the
    // job itself is counted under Mixed.
    const TemporaryClass mixed("Mixed", {"Paused", "Rejecting", "Zel"});
    const int before = NewestJobId("Mixed");
    const ZelctlRun run = RunWith({"--printer", "Mixed", "dhcp"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(WaitForFinishedJob("Mixed", before).has_value());
    EXPECT_EQ(TakeCapture("zel.bin"), (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}));
}

TEST(ZelctlCups, SendToAPrinterThatCannotTakeTheJobSaysHowToGoOn)
{
    // The message repeats the name in full, even the one of 100000 characters, so the expected
    // text is built from the name.
    const auto noPrinter = [](const std::string& name) {
        return "There is no printer \"" + name + "\". List the printers with \"zelctl list\".\n";
    };
    const std::string longName(100000, 'Z');
    const struct {
        std::string queue;
        std::string advice;
    } cases[] = {
        {"Rejecting", "Let it accept them with \"cupsaccept Rejecting\", then try again.\n"},
        {"NoSuchQueue", noPrinter("NoSuchQueue")},
        // Names no queue can have, whatever a server would say to them.
        {"..", noPrinter("..")},
        {longName, noPrinter(longName)},
    };
    for (const auto& c : cases) {
        // Cut to 20 characters, or a failure would print the very long name in full; the output
        // below is cut for the same reason.
        SCOPED_TRACE(c.queue.substr(0, 20));
        const ZelctlRun run = RunWith({"--printer", c.queue, "sound"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_EQ(run.out, "");
        // Only the end is compared: the advice must close the message, while the wording of the
        // cause before it is left free.
        EXPECT_TRUE(run.err.ends_with(c.advice)) << run.err.substr(0, 300);
    }
}

} // namespace

} // namespace zel::test
