/*
 * Words zelctl's usage text for systems with CUPS and /dev names.
 */
#include "tools/zelctl/UsageTerms.h"

namespace zel {

const char kPortExample[] = "a device such as /dev/ttyUSB0";
const char kPrinterKind[] = "a CUPS printer";
const char kPlatformHelp[] = "";

} // namespace zel
