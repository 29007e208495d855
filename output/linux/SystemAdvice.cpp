/*
 * Words the advice for Linux, naming the commands that help there. AccessAdvice puts its value in
 * through Sentence; the other functions return the bare source text, marked for translation under
 * FailureText, and leave %1 and %2 for the caller to fill.
 */
#include "output/SystemAdvice.h"

namespace zel {

// Joining a group is advice only where the port's own group grants access;
// a port only root may use needs an administrator.
Wording AccessAdvice(const std::string& port, const std::string& group)
{
    if (group.empty())
        return Sentence(QT_TRANSLATE_NOOP("FailureText", "Ask your administrator for read and write access to %1 (a "
                                                         "udev rule can grant it)."),
                        {Wording::Verbatim(port)});
    // One value serves both places: dialout gives "sudo usermod -aG dialout". Without -a, usermod
    // would drop the user's other groups, and a session keeps the groups it was started with until
    // the next login.
    return Sentence(QT_TRANSLATE_NOOP("FailureText", "Add your user to the group %1 (sudo usermod -aG %1 \"$USER\"), "
                                                     "then log in again."),
                    {Wording::Verbatim(group)});
}

const char* SpoolerUnavailableText()
{
    return QT_TRANSLATE_NOOP("FailureText", "Printing through CUPS is not available (%1). Install the program "
                                            "again, or send the frame directly to the printer's port.");
}

const char* ServerNotRunningText()
{
    return QT_TRANSLATE_NOOP("FailureText", "The print server at %1 is not running, so %2 cannot be reached. "
                                            "Check that CUPS is running (sudo systemctl start cups), then try "
                                            "again.");
}

const char* RejectingQueueText()
{
    // Accepting jobs and printing them are separate switches in CUPS: cupsaccept sets the first,
    // cupsenable the second.
    return QT_TRANSLATE_NOOP("FailureText", "The printer %1 does not accept jobs. Let it accept them with "
                                            "\"cupsaccept %1\", then try again.");
}

const char* DocumentRefusedText()
{
    return QT_TRANSLATE_NOOP("FailureText", "The print server did not take the frame for %1 (%2). Check the "
                                            "printer with \"lpstat -p %1\", then try again.");
}

const char* PausedQueueText()
{
    return QT_TRANSLATE_NOOP("FailureText",
                             "The printer %1 is paused: it holds the job until it is resumed (cupsenable %1).");
}

const char* HeldJobAdvice()
{
    // Here %1 is a job, not a printer: lp -i and cancel both take a job's id.
    return QT_TRANSLATE_NOOP("FailureText", "Release it with \"lp -i %1 -H resume\", or cancel it with \"cancel %1\".");
}

const char* WaitingJobAdvice()
{
    // %2, the queue, stands before %1, the job: the numbers, not the order in the sentence, decide
    // which value goes where.
    return QT_TRANSLATE_NOOP("FailureText", "It prints once the printer takes it: see it with \"lpstat -W all -o "
                                            "%2\", or keep it from printing with \"cancel %1\".");
}

} // namespace zel
