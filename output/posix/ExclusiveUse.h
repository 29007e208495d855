// Whether a terminal line is in exclusive use (TIOCEXCL), so that a line
// another program has claimed is not written into: POSIX has no way to
// ask, so each system's folder tells (linux/).
#pragma once

namespace zel {

// 0 with held set to whether the line on fd is in exclusive use, or -1
// with errno set.
int GetExclusiveUse(int fd, bool& held);

} // namespace zel
