/*
 * Passes line settings to termios and the braille driver check to the process table, behind one
 * shared object.
 */
#include "output/OutputPlatform.h"

#include "output/ProcessTable.h"

namespace zel {

int OutputPlatform::GetLineSettings(int fd, termios& settings) const
{
    return tcgetattr(fd, &settings);
}

int OutputPlatform::SetLineSettings(int fd, const termios& settings) const
{
    // TCSANOW applies them at once, without draining queued output.
    return tcsetattr(fd, TCSANOW, &settings);
}

bool OutputPlatform::BrailleDriverRunning() const
{
    return IsProcessRunning("brltty");
}

const OutputPlatform& OutputPlatform::Real()
{
    static const OutputPlatform real;
    return real;
}

} // namespace zel
