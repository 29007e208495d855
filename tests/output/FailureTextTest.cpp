#include "output/FailureText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cups/ipp.h>

namespace zel::test {

namespace {

SendResult PortFailure(const std::string& port, SendStep step, int error, bool brailleDriverRunning = false,
                       PortKind portKind = PortKind::Terminal, const std::string& accessGroup = "")
{
    return {DestinationKind::Port, port,
            {.step = step,
             .systemError = error,
             .platformText = "some detail",
             .brailleDriverRunning = brailleDriverRunning,
             .portKind = portKind,
             .accessGroup = accessGroup},
            false};
}

SendResult NotAPort(const std::string& path, PortKind portKind)
{
    return PortFailure(path, SendStep::CheckPort, 0, false, portKind);
}

SendResult NoAccess(const std::string& port, int error, const std::string& accessGroup)
{
    return PortFailure(port, SendStep::OpenPort, error, false, PortKind::Unknown, accessGroup);
}

SendResult QueueFailure(const std::string& queue, SendStep step, int status)
{
    return {DestinationKind::PrinterQueue, queue,
            {.step = step, .spoolerStatus = status, .platformText = "some detail"}, false};
}

SendResult ServerFailure(SendStep step, ServerFault fault)
{
    return {DestinationKind::PrinterQueue, "Zel",
            {.step = step,
             .spoolerStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
             .platformText = "Success",
             .serverFault = fault,
             .server = "localhost:631"},
            false};
}

TEST(ExplainFailure, SaysWhatWentWrongAndWhatToDo)
{
    const struct {
        const char* name;
        SendResult result;
        const char* advice;
        FailureHint hint;
    } cases[] = {
        {"serial port of dialout, no permission", NoAccess("/dev/ttyUSB0", EACCES, "dialout"), "group dialout", FailureHint::None},
        {"built-in serial port of dialout, no permission", NoAccess("/dev/ttyS0", EPERM, "dialout"), "group dialout", FailureHint::None},
        {"USB printer port of lp, no permission", NoAccess("/dev/usb/lp0", EACCES, "lp"), "group lp", FailureHint::None},
        {"serial port only root may use", NoAccess("/dev/ttyUSB0", EACCES, ""), "Ask your administrator for read and write access to /dev/ttyUSB0", FailureHint::None},
        {"other device only root may use", NoAccess("/dev/serial/by-id/x", EACCES, ""), "read and write access to /dev/serial/by-id/x", FailureHint::None},
        {"a disk", NotAPort("/dev/loop0", PortKind::Disk), "/dev/loop0 is a disk, not a port.", FailureHint::ListPorts},
        {"a pipe", NotAPort("/tmp/fifo", PortKind::Pipe), "is a pipe (FIFO), not a port", FailureHint::ListPorts},
        {"a socket", NotAPort("/run/cups/cups.sock", PortKind::Socket), "is a socket, not a port", FailureHint::ListPorts},
        {"the terminal multiplexer", NotAPort("/dev/ptmx", PortKind::TerminalMultiplexer), "pseudo-terminal's own path", FailureHint::ListPorts},
        {"no such port", PortFailure("/dev/ttyUSB7", SendStep::OpenPort, ENOENT), "There is no port", FailureHint::ListPorts},
        {"port locked", PortFailure("/dev/ttyUSB0", SendStep::LockPort, EWOULDBLOCK), "in use by another program", FailureHint::None},
        {"port busy", PortFailure("/dev/ttyUSB0", SendStep::ClaimLine, EBUSY), "in use by another program", FailureHint::None},
        {"adapter busy, brltty running", PortFailure("/dev/ttyUSB0", SendStep::LockPort, EBUSY, true), "/etc/brltty.conf", FailureHint::None},
        {"adapter gone, brltty running", PortFailure("/dev/ttyACM0", SendStep::OpenPort, ENOENT, true), "udev rule", FailureHint::None},
        {"built-in port gone, brltty running", PortFailure("/dev/ttyS0", SendStep::OpenPort, ENOENT, true), "There is no port", FailureHint::ListPorts},
        {"a folder", PortFailure("/dev", SendStep::OpenPort, EISDIR), "is a folder, not a port", FailureHint::ListPorts},
        {"hung-up line", PortFailure("/dev/ttyUSB0", SendStep::OpenPort, EIO), "does not respond", FailureHint::None},
        {"settings unreadable", PortFailure("/dev/ttyUSB0", SendStep::ReadLineSettings, EIO), "serial port", FailureHint::None},
        {"settings refused", PortFailure("/dev/ttyUSB0", SendStep::ApplyLineSettings, EINVAL), "9600 baud", FailureHint::None},
        {"settings applied in part", PortFailure("/dev/ttyUSB0", SendStep::CheckLineSettings, 0), "9600 baud", FailureHint::None},
        {"stalled line", PortFailure("/dev/ttyUSB0", SendStep::WritePort, ETIMEDOUT), "holding the line (XOFF)", FailureHint::None},
        {"stalled device", PortFailure("/dev/random", SendStep::WritePort, ETIMEDOUT, false, PortKind::Device), "did not take the data in time (within 3 seconds)", FailureHint::None},
        {"write error", PortFailure("/dev/ttyUSB0", SendStep::WritePort, EIO), "cable", FailureHint::None},
        {"no such printer", QueueFailure("Zel", SendStep::QueryQueue, IPP_STATUS_ERROR_NOT_FOUND), "There is no printer \"Zel\"", FailureHint::ListPrinters},
        {"rejecting printer", QueueFailure("Zel", SendStep::CreateJob, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS), "cupsaccept Zel", FailureHint::None},
        {"server not running", ServerFailure(SendStep::ConnectServer, ServerFault::NotRunning), "The print server at localhost:631 is not running", FailureHint::None},
        {"server silent", ServerFailure(SendStep::QueryQueue, ServerFault::NoAnswer), "did not answer about Zel within 3 seconds", FailureHint::None},
        {"server hung up", ServerFailure(SendStep::QueryQueue, ServerFault::ClosedConnection), "closed the connection before it answered", FailureHint::None},
        {"raw data refused at the start", QueueFailure("Zel", SendStep::StartDocument, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED), "directly to the printer's port", FailureHint::SendToPort},
        {"raw data refused at the end", QueueFailure("Zel", SendStep::FinishDocument, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED), "directly to the printer's port", FailureHint::SendToPort},
        {"document refused", QueueFailure("Zel", SendStep::FinishDocument, IPP_STATUS_ERROR_INTERNAL), "lpstat -p Zel", FailureHint::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FailureExplanation explanation = ExplainFailure(c.result);
        EXPECT_NE(explanation.text.find(c.advice), std::string::npos) << explanation.text;
        EXPECT_NE(explanation.text.find(c.result.destination), std::string::npos) << explanation.text;
        EXPECT_EQ(explanation.hint, c.hint);
        // No front end's own words: each adds its own hint. Nor a
        // platform's words that say nothing.
        for (const char* word : {"zelctl", "Output directly to port", "Setting...", "Success"})
            EXPECT_EQ(explanation.text.find(word), std::string::npos) << explanation.text;
    }
}

TEST(ExplainFailure, NamesTheFailedStepWithThePlatformsWords)
{
    const struct {
        SendResult result;
        const char* detail;
    } cases[] = {
        {PortFailure("/dev/ttyUSB0", SendStep::OpenPort, EIO), "(cannot open /dev/ttyUSB0: some detail)"},
        {PortFailure("/dev/ttyUSB0", SendStep::ReadBackLineSettings, EIO),
         "(cannot read back the line settings of /dev/ttyUSB0: some detail)"},
        {{DestinationKind::Port, "/dev/ttyS1", {.step = SendStep::CheckLineSettings}, false},
         "(/dev/ttyS1 did not take all of 9600 baud 8N1 raw with XON/XOFF)"},
        {QueueFailure("Zel", SendStep::SendDocument, IPP_STATUS_ERROR_INTERNAL),
         "(cannot send the document to Zel: some detail)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        const std::string text = ExplainFailure(c.result).text;
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
}

TEST(ExplainFailure, FillsEveryTemplateThroughTheFrontEndsFiller)
{
    std::vector<std::string> seen;
    const TemplateFiller marking = [&seen](const TextTemplate& text) {
        seen.push_back(text.text);
        return "<" + FillTemplate(text) + ">";
    };
    const FailureExplanation explanation =
        ExplainFailure(NoAccess("/dev/ttyUSB0", EACCES, "dialout"), marking);
    EXPECT_EQ(explanation.text,
              "<No permission to use the port /dev/ttyUSB0 (<cannot open /dev/ttyUSB0>: some detail).> "
              "<Add your user to the group dialout (sudo usermod -aG dialout \"$USER\"), then log in again.>");
    EXPECT_EQ(seen, (std::vector<std::string>{"cannot open %1", "No permission to use the port %1 (%2).",
                                              "Add your user to the group %1 (sudo usermod -aG %1 \"$USER\"), then "
                                              "log in again."}));
}

TEST(FillTemplate, PutsEachValueInItsPlacesOnce)
{
    const struct {
        TextTemplate text;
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
        EXPECT_EQ(FillTemplate(c.text), c.filled);
    }
}

} // namespace

} // namespace zel::test
