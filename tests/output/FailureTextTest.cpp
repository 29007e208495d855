#include "output/FailureText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cups/ipp.h>

namespace zel::test {

namespace {

SendResult PortFailure(const std::string& port, SendStep step, int error, bool brailleDriverRunning = false)
{
    return {DestinationKind::Port, port, {step, error, 0, "some detail", brailleDriverRunning}, false};
}

SendResult QueueFailure(const std::string& queue, SendStep step, int status)
{
    return {DestinationKind::PrinterQueue, queue, {step, 0, status, "some detail", false}, false};
}

TEST(ExplainFailure, SaysWhatWentWrongAndWhatToDo)
{
    const struct {
        const char* name;
        SendResult result;
        const char* advice;
        FailureHint hint;
    } cases[] = {
        {"serial port, no permission", PortFailure("/dev/ttyUSB0", SendStep::OpenPort, EACCES), "group dialout", FailureHint::None},
        {"ACM port, no permission", PortFailure("/dev/ttyACM1", SendStep::OpenPort, EACCES), "group dialout", FailureHint::None},
        {"built-in serial port, no permission", PortFailure("/dev/ttyS0", SendStep::OpenPort, EPERM), "group dialout", FailureHint::None},
        {"USB printer port, no permission", PortFailure("/dev/usb/lp0", SendStep::OpenPort, EACCES), "group lp", FailureHint::None},
        {"parallel port, no permission", PortFailure("/dev/lp0", SendStep::OpenPort, EACCES), "group lp", FailureHint::None},
        {"other device, no permission", PortFailure("/dev/serial/by-id/x", SendStep::OpenPort, EACCES), "read and write access to /dev/serial/by-id/x", FailureHint::None},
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
        {"stalled line", PortFailure("/dev/ttyUSB0", SendStep::WritePort, ETIMEDOUT), "within 3 seconds", FailureHint::None},
        {"write error", PortFailure("/dev/ttyUSB0", SendStep::WritePort, EIO), "cable", FailureHint::None},
        {"no such printer", QueueFailure("Zel", SendStep::QueryQueue, IPP_STATUS_ERROR_NOT_FOUND), "There is no printer \"Zel\"", FailureHint::ListPrinters},
        {"rejecting printer", QueueFailure("Zel", SendStep::CreateJob, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS), "cupsaccept Zel", FailureHint::None},
        {"server down", QueueFailure("Zel", SendStep::ConnectServer, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE), "CUPS is running", FailureHint::None},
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
        // No front end's own words: each adds its own hint.
        for (const char* word : {"zelctl", "Output directly to port", "Setting..."})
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
        {{DestinationKind::Port, "/dev/ttyS1", {SendStep::CheckLineSettings, 0, 0, "", false}, false},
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
        ExplainFailure(PortFailure("/dev/ttyUSB0", SendStep::OpenPort, EACCES), marking);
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
