// The program's icon (IDR_MAINFRAME), in the sizes of a window's own icon.
#pragma once

#include <QIcon>

namespace zel {

QIcon ProgramIcon();

} // namespace zel
