// How ports and printers are named on this platform, for zelctl's help.
#pragma once

namespace zel {

// Completes "--port  send the frame to a port (...)".
extern const char kPortExample[];

// Completes "--printer  send the frame as a raw job to ...".
extern const char kPrinterKind[];

// The platform's own word for help ("/?" on Windows), empty where there is
// none.
extern const char kPlatformHelp[];

} // namespace zel
