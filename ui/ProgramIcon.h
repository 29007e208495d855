// The program's icon (IDR_MAINFRAME), in every size it is drawn in.
#pragma once

#include <QIcon>

namespace zel {

QIcon ProgramIcon();

} // namespace zel
