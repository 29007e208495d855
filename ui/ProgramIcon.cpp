/*
 * Builds one icon from a PNG resource for each size in ZEL_ICON_SIZES.
 */
#include "ui/ProgramIcon.h"

namespace zel {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {ZEL_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/zelipsetting-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zel
