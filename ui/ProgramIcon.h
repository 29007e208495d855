// The program's icon (IDR_MAINFRAME), in every size it is drawn in.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
