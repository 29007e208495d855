/*
 * Reads a terminal's exclusive mode with TIOCGEXCL; a failed ioctl leaves held false.
 */
#include "output/posix/ExclusiveUse.h"

#include <sys/ioctl.h>

namespace zel {

int GetExclusiveUse(int fd, bool& held)
{
    int exclusive = 0;
    const int result = ioctl(fd, TIOCGEXCL, &exclusive);
    held = exclusive != 0;
    return result;
}

} // namespace zel
