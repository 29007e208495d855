// The kernel's subsystems whose devices can be ports.
#pragma once

namespace zel {

// Serial lines; the parallel ports of the lp driver; USB printers beside
// other USB character devices (hiddev, ...).
inline constexpr const char* kPortSubsystems[] = {"tty", "printer", "usbmisc"};

} // namespace zel
