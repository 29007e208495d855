/*
 * Words zelctl's usage text for Windows; IsHelp also accepts kPlatformHelp as a command.
 */
#include "tools/zelctl/UsageTerms.h"

namespace zel {

const char kPortExample[] = "such as COM1: or LPT1:; COM10 and above too";
const char kPrinterKind[] = "a printer of the Windows print spooler";
const char kPlatformHelp[] = "/?";

} // namespace zel
