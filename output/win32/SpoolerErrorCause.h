// What a winspool error says about the send. A print server that does not
// answer (the Print Spooler service stopped, the computer that shares the
// printer off or out of reach) must not pass for a missing printer: the
// user would look for a printer that is there.
#pragma once

#include "output/SendResult.h"

#include <string>

namespace zel {

// The cause that error stands for; otherwise when it names none.
SendCause SpoolerErrorCause(unsigned long error, SendCause otherwise);

// The print server of a printer: "\\server" of "\\server\printer",
// otherwise this computer, as "\\NAME".
std::string PrintServerOf(const std::string& printer);

} // namespace zel
