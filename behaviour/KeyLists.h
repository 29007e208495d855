// What F1 shows: the keys of the window it is pressed in, in one box that a
// screen reader reads whole.
#pragma once

#include "behaviour/Message.h"

namespace zel {

Message MainWindowKeys();
Message PortSettingsKeys();

} // namespace zel
