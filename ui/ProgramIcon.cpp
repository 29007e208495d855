#include "ui/ProgramIcon.h"

QIcon ProgramIcon()
{
    // The pictures live in a static library: nothing else would pull their
    // registration into the program.
    Q_INIT_RESOURCE(zelipsetting);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/zelipsetting-%1.png").arg(size), QSize(size, size));
    return icon;
}
