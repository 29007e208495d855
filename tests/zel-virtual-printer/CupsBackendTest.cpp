/*
 * Runs the printer program in its role as a CUPS backend and checks the exit status and both
 * output streams. The fixture writes a job into a temporary folder, then passes it as the sixth
 * argument after the device URI or as stdin. Reports are expected on stderr with an INFO or ERROR
 * prefix, while stdout stays empty except for the device discovery answer.
 */
#include "ChildProcess.h"
#include "tests/fixtures/SampleFrames.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "protocol/CommandFrames.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zel::test {

namespace {

const std::string kDeviceUri = "zel-virtual:/";

class CupsBackendProgram : public ::testing::Test {
protected:
    // Each call overwrites the same file, so one job exists at a time. The temporary stream closes
    // at the end of its statement, which puts all bytes in the file before the backend opens it.
    std::string WriteJob(const CommandFrame& bytes)
    {
        const std::string path = (directory_.Path() / "job").string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Runs the backend as cupsd does: argv[0] the device URI, DEVICE_URI set.
    ChildProcess RunJob(std::vector<std::string> arguments, const std::string& stdinPath = "/dev/null")
    {
        arguments.insert(arguments.begin(), kDeviceUri);
        // ChildProcess cannot be copied; the returned object is built directly in the caller's
        // variable.
        return ChildProcess(ZEL_VIRTUAL_PRINTER, arguments, {"DEVICE_URI=" + kDeviceUri}, stdinPath);
    }

    TemporaryFolder directory_;
};

// One bad frame makes the status 1, though the good frames before it are still logged. In the
// corrupted case 0x07 stands at index 6, counted from 0. In the short one bytes 0 and 1 are there,
// so byte 2 is the first one missing.
TEST_F(CupsBackendProgram, LogsEveryFrameOfAJobFileAndFailsOnABadOne)
{
    const struct {
        const char* name;
        CommandFrame job;
        std::string log;
        int status;
    } cases[] = {
        {"valid frames", Join({MakeDhcpFrame(), MakeOutputTypeFrame(true), MakeDisplayFrame()}),
         "INFO: network: DHCP\nINFO: output type: buzzer\nINFO: display: network information\n", 0},
        {"a corrupted frame", Join({MakeDhcpFrame(), {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x53, 0x07}}),
         "INFO: network: DHCP\nINFO: invalid: byte 6 is 0x07, expected 0x00 (buzzer) or 0x01 (sound)\n", 1},
        {"a job cut short", Join({MakeDisplayFrame(), {0x01, 0x04}}),
         "INFO: display: network information\n"
         "INFO: incomplete: frame ends after 2 bytes, expected 0x00 (count, high byte) at byte 2\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess backend = RunJob({"7", "user", "Firmware Data", "1", "", WriteJob(c.job)});
        EXPECT_EQ(backend.Wait(), c.status);
        EXPECT_EQ(backend.Errors(), c.log);
        EXPECT_EQ(backend.RemainingOutput(), "");
    }
}

TEST_F(CupsBackendProgram, ReadsTheJobFromStdinWithoutAFileArgument)
{
    // Five arguments follow the URI here, without a sixth for the file, so the frame can only
    // arrive through stdin.
    ChildProcess backend = RunJob({"7", "user", "Firmware Data", "1", ""}, WriteJob(MakeStaticAddressFrame(
                                                                              {10, 0, 0, 27, 255, 0, 0, 0, 10, 0, 0, 1})));
    EXPECT_EQ(backend.Wait(), 0);
    EXPECT_EQ(backend.Errors(), "INFO: network: static 10.0.0.27 netmask 255.0.0.0 gateway 10.0.0.1\n");
}

TEST_F(CupsBackendProgram, FailsWithAReasonWhenItCannotRunTheJob)
{
    // The file "none" is not created by the test, and two arguments are fewer than the five that a
    // job needs.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string log;
    } cases[] = {
        {"missing job file", {"7", "user", "Firmware Data", "1", "", (directory_.Path() / "none").string()},
         "ERROR: cannot open the job file " + (directory_.Path() / "none").string() + ": No such file or directory\n"},
        {"too few arguments", {"7", "user"}, "ERROR: usage: zel-virtual job-id user title copies options [file]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess backend = RunJob(c.arguments);
        // 1 is CUPS_BACKEND_FAILED; 2 would ask cupsd for authentication and hold the job.
        EXPECT_EQ(backend.Wait(), 1);
        EXPECT_EQ(backend.Errors(), c.log);
    }
}

// A successful discovery prints one device line on stdout and nothing on stderr. ChildProcess
// removes an inherited DEVICE_URI, so the shell that runs the tests cannot turn this into a job.
TEST_F(CupsBackendProgram, AnswersDeviceDiscoveryUnderItsBackendName)
{
    // cupsd's device discovery runs each backend by its name, without arguments or DEVICE_URI.
    ChildProcess backend(ZEL_VIRTUAL_PRINTER, {"/usr/lib/cups/backend/zel-virtual"});
    EXPECT_EQ(backend.Wait(), 0);
    EXPECT_EQ(backend.RemainingOutput(), "direct zel-virtual \"Unknown\" \"ZEL virtual printer\"\n");
    EXPECT_EQ(backend.Errors(), "");
}

} // namespace

} // namespace zel::test
