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
    return QT_TRANSLATE_NOOP("FailureText", "Printing through the Windows print spooler is not available (%1). "
                                            "Check that the Print Spooler service is running, or send the frame "
                                            "directly to the printer's port.");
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

} // namespace zel
