// What a path names, told from its stat: whether a frame may be written
// there (PortKind).
#pragma once

#include "output/PortKind.h"

#include <sys/stat.h>

namespace zel {

// The kind of the file that status describes (from stat or fstat); a
// terminal shows as a Device.
PortKind KindOfPort(const struct stat& status);

} // namespace zel
