#include "tests/output/SystemAdviceCases.h"

namespace zel::test {

std::vector<AdviceCase> SystemAdviceCases()
{
    const DestinationKind queue = DestinationKind::PrinterQueue;
    return {
        {"port denied", DestinationKind::Port, "COM3:", SendStep::OpenPort, SendCause::AccessDenied, "",
         "Ask your administrator for access to COM3:."},
        {"printing not available", queue, "Zel", SendStep::LoadSpooler, SendCause::SpoolerUnavailable, "",
         "Check that the Print Spooler service is running", FailureHint::SendToPort},
        {"server not answering", queue, "Zel", SendStep::QueryQueue, SendCause::ServerNotRunning, "",
         "does not answer, so the printer Zel cannot be reached. Check that the computer is on"},
        {"rejecting printer", queue, "Zel", SendStep::CreateJob, SendCause::QueueRejectingJobs, "",
         "Open its queue in Windows' printer settings"},
        {"document refused", queue, "Zel", SendStep::FinishDocument, SendCause::DocumentRefused, "",
         "Check the printer and its queue in Windows' printer settings"},
    };
}

std::vector<const char*> ForeignWords()
{
    return {"CUPS", "cups", "lpstat", "udev", "sudo", "/dev/", "/etc/"};
}

const char* PausedQueueAdvice()
{
    return "The printer Zel is paused: it holds the job until it is resumed in its queue in Windows' printer settings.";
}

} // namespace zel::test
