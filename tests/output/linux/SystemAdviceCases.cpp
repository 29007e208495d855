/*
 * Supplies the Linux expectations for the advice texts as plain data: a table of failed sends with
 * words that each explanation must hold, words of another platform that must not appear, and the
 * sentence for a paused queue.
 */
#include "tests/output/SystemAdviceCases.h"

namespace zel::test {

std::vector<AdviceCase> SystemAdviceCases()
{
    // The access group decides the advice for a denied port: /dev/ttyUSB0 with dialout expects the
    // usermod command, while the same port with an empty group expects a request to the
    // administrator. Rows that give no hint expect FailureHint::None.
    return {
        {"serial port of dialout, no permission", {1, "/dev/ttyUSB0"}, SendStep::OpenPort, SendCause::AccessDenied,
         "dialout", "Add your user to the group dialout (sudo usermod -aG dialout \"$USER\"), then log in again."},
        {"USB printer port of lp, no permission", {1, "/dev/usb/lp0"}, SendStep::OpenPort, SendCause::AccessDenied, "lp",
         "group lp"},
        {"serial port only root may use", {1, "/dev/ttyUSB0"}, SendStep::OpenPort, SendCause::AccessDenied, "",
         "Ask your administrator for read and write access to /dev/ttyUSB0 (a udev rule can grant it)."},
        {"other device only root may use", {1, "/dev/serial/by-id/x"}, SendStep::OpenPort, SendCause::AccessDenied, "",
         "read and write access to /dev/serial/by-id/x"},
        {"printing not available", {0, "Zel"}, SendStep::LoadSpooler, SendCause::SpoolerUnavailable, "",
         "Printing through CUPS is not available", FailureHint::SendToPort},
        {"server not running", {0, "Zel"}, SendStep::ConnectServer, SendCause::ServerNotRunning, "",
         "is not running, so Zel cannot be reached. Check that CUPS is running (sudo systemctl start cups)"},
        {"rejecting printer", {0, "Zel"}, SendStep::CreateJob, SendCause::QueueRejectingJobs, "", "cupsaccept Zel"},
        {"document refused", {0, "Zel"}, SendStep::FinishDocument, SendCause::DocumentRefused, "", "lpstat -p Zel"},
    };
}

std::vector<const char*> ForeignWords()
{
    // CUPS and sudo cannot be listed here, since rows above require them.
    return {"Windows", "COM1"};
}

const char* PausedQueueAdvice()
{
    return "The printer Zel is paused: it holds the job until it is resumed (cupsenable Zel).";
}

} // namespace zel::test
