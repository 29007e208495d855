/*
 * Supplies the Windows expectations for the advice texts as plain data, through the same three
 * functions as the Linux version: failed sends with the words their explanations must hold, words
 * of another platform's tools, and the sentence for a paused queue.
 */
#include "tests/output/SystemAdviceCases.h"

namespace zel::test {

std::vector<AdviceCase> SystemAdviceCases()
{
    // The access group is empty in all five rows, so a denied port leads to the administrator. The
    // port name is quoted with its own colon, which is why that sentence ends in "COM3:.".
    return {
        {"port denied", {1, "COM3:"}, SendStep::OpenPort, SendCause::AccessDenied, "",
         "Ask your administrator for access to COM3:."},
        {"printing not available", {0, "Zel"}, SendStep::LoadSpooler, SendCause::SpoolerUnavailable, "",
         "Check that the Print Spooler service is running", FailureHint::SendToPort},
        {"server not answering", {0, "Zel"}, SendStep::QueryQueue, SendCause::ServerNotRunning, "",
         "does not answer, so the printer Zel cannot be reached. Check that the computer is on"},
        {"rejecting printer", {0, "Zel"}, SendStep::CreateJob, SendCause::QueueRejectingJobs, "",
         "Open its queue in Windows' printer settings"},
        {"document refused", {0, "Zel"}, SendStep::FinishDocument, SendCause::DocumentRefused, "",
         "Check the printer and its queue in Windows' printer settings"},
    };
}

std::vector<const char*> ForeignWords()
{
    // The lower-case "cups" is also the start of command names such as cupsenable and cupsaccept.
    return {"CUPS", "cups", "lpstat", "udev", "sudo", "/dev/", "/etc/"};
}

const char* PausedQueueAdvice()
{
    return "The printer Zel is paused: it holds the job until it is resumed in its queue in Windows' printer settings.";
}

} // namespace zel::test
