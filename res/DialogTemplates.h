// The templates of the program's windows.
#pragma once

#include "res/DialogTemplate.h"

namespace zel {

const DialogTemplate& MainTemplate();
const DialogTemplate& AboutTemplate();
const DialogTemplate& PortSettingsTemplate();
const DialogTemplate& TabIpTemplate();
const DialogTemplate& TabSoundTemplate();

} // namespace zel
