/*
 * Supplies the Windows wording for failures and waiting jobs. AccessAdvice fills in its port and
 * returns a Wording; the other functions return the source text as it stands, since
 * QT_TRANSLATE_NOOP merely marks it for translation, and whoever shows it has to look it up in the
 * context FailureText and fill the numbered places.
 */
#include "output/SystemAdvice.h"

namespace zel {

// Windows grants a port to whoever opens it first, so access is only ever
// the administrator's to give.
Wording AccessAdvice(const std::string& port, const std::string&)
{
    return Sentence(QT_TRANSLATE_NOOP("FailureText", "Ask your administrator for access to %1."),
                    {Wording::Verbatim(port)});
}

const char* SpoolerUnavailableText()
{
    // The pieces join into one literal, so each but the last needs its space at the end; a changed
    // word also makes a new key, which existing translations no longer match.
    return QT_TRANSLATE_NOOP("FailureText", "Printing through the Windows print spooler is not available (%1). "
                                            "Check that the Print Spooler service is running, or send the frame "
                                            "directly to the printer's port.");
}

const char* ServerNotRunningText()
{
    // %1 is the server and %2 the printer; callers have to fill them in that order.
    return QT_TRANSLATE_NOOP("FailureText", "The print server %1 does not answer, so the printer %2 cannot be "
                                            "reached. Check that the computer is on and can be reached and that its "
                                            "Print Spooler service is running, then try again.");
}

const char* RejectingQueueText()
{
    return QT_TRANSLATE_NOOP("FailureText", "The printer %1 does not accept jobs. Open its queue in Windows' printer "
                                            "settings, let it print again, then try again.");
}

const char* DocumentRefusedText()
{
    return QT_TRANSLATE_NOOP("FailureText", "The print spooler did not take the frame for %1 (%2). Check the "
                                            "printer and its queue in Windows' printer settings, then try again.");
}

const char* PausedQueueText()
{
    return QT_TRANSLATE_NOOP("FailureText", "The printer %1 is paused: it holds the job until it is resumed in its "
                                            "queue in Windows' printer settings.");
}

const char* HeldJobAdvice()
{
    // Here %1 is the job and %2 the queue, the same order as in WaitingJobAdvice.
    return QT_TRANSLATE_NOOP("FailureText", "Resume or cancel the job %1 in the queue of %2 in Windows' printer "
                                            "settings.");
}

const char* WaitingJobAdvice()
{
    return QT_TRANSLATE_NOOP("FailureText", "It prints once the printer takes it: see or cancel the job %1 in the "
                                            "queue of %2 in Windows' printer settings.");
}

} // namespace zel
