// Loading the printing module: the one built beside the tests, and files
// that cannot be it. Without it a send to a queue and a listing of printers
// say why and what to do, nothing reaches a queue, and ports work as ever.
#include "output/posix/SpoolerModule.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <dlfcn.h>

#include <fstream>

namespace zel::test {

namespace {

// An absolute path keeps the loader from searching its library folders for the name.
constexpr char kMissing[] = "/nonexistent/spooler.so";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The file of the shared library that holds symbol.
std::string LibraryFileOf(void* symbol)
{
    Dl_info info{};
    // dladdr returns 0 when no loaded object contains the address. The empty string stands for
    // that case, and the caller asserts against it.
    return dladdr(symbol, &info) != 0 && info.dli_fname != nullptr ? info.dli_fname : "";
}

TEST(SpoolerModule, TheModuleBesideTheProgramLoads)
{
    const SpoolerModule& installed = SpoolerModule::Installed();
    EXPECT_EQ(installed.Error(), "");
    EXPECT_NE(installed.NewJobWriter(), nullptr);
    // Loading alone does not show that the module works, so a listing is also run through it.
    const DestinationList printers = installed.ListPrinters();
    EXPECT_TRUE(printers.ok()) << printers.failure.platformText;
}

// Three files fail at different stages: one cannot be opened, one is no shared library, and one is
// a library that loads but is not the module. Each must give its own reason along with the file
// name.
TEST(SpoolerModule, FileThatIsNotTheModuleIsRefusedWithItsName)
{
    const TemporaryFolder folder;
    const std::string text = (folder.Path() / "spooler.so").string();
    // 200 characters are more than an ELF header needs, so the loader gets as far as checking the
    // header and does not stop at a file that is too short.
    std::ofstream(text) << std::string(200, '#') << "\n";
    // libcups is already loaded by this test, so its file is known to be loadable, and the refusal
    // has to come from a look at what is in it.
    const std::string libcups = LibraryFileOf(reinterpret_cast<void*>(&cupsServer));
    ASSERT_FALSE(libcups.empty());

    const struct {
        std::string file;
        std::string why;
    } cases[] = {
        {kMissing, "No such file"},
        {text, "invalid ELF header"},
        {libcups, "is not the printing module"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SpoolerModule module(c.file);
        // A refused module still exists as an object and can be asked: it gives a null writer and
        // a failed listing that repeats the reason.
        EXPECT_EQ(module.NewJobWriter(), nullptr);
        EXPECT_TRUE(Contains(module.Error(), c.file)) << module.Error();
        EXPECT_TRUE(Contains(module.Error(), c.why)) << module.Error();
        const DestinationList printers = module.ListPrinters();
        EXPECT_FALSE(printers.ok());
        EXPECT_TRUE(printers.names.empty());
        EXPECT_EQ(printers.failure.cause, SendCause::SpoolerUnavailable);
        EXPECT_TRUE(Contains(printers.failure.platformText, c.file)) << printers.failure.platformText;
    }
}

TEST(SpoolerModule, SendToAQueueWithoutTheModuleSaysWhyAndSendsNothing)
{
    // Taken before the send, so that an unchanged newest job number afterwards shows that no job
    // was created in the queue.
    const int before = NewestJobId("Zel");
    const OutputAttempt attempt = AttemptOutputWithModule({0, "Zel"}, kMissing);
    EXPECT_EQ(attempt.send.failure.step, SendStep::LoadSpooler);
    EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    EXPECT_TRUE(Contains(attempt.explanation.text, "Printing through CUPS is not available")) << attempt.explanation.text;
    EXPECT_TRUE(Contains(attempt.explanation.text, kMissing)) << attempt.explanation.text;
    EXPECT_EQ(attempt.explanation.hint, FailureHint::SendToPort);
    EXPECT_EQ(NewestJobId("Zel"), before);
}

// The same missing module is used as in the queue test, but with destination type 1. The send must
// succeed, so loading the module cannot be a condition for every output.
TEST(SpoolerModule, SendToAPortNeedsNoModule)
{
    PrinterPort port;
    const OutputAttempt attempt = AttemptOutputWithModule({1, port.SlavePath()}, kMissing);
    EXPECT_EQ(attempt.result, CPrintOut::kOk) << attempt.explanation.text;
    // No frame was passed to the attempt, and the display frame is the one expected to arrive.
    const CommandFrame frame = MakeDisplayFrame();
    EXPECT_EQ(port.ReadSent(), frame);
}

} // namespace

} // namespace zel::test
