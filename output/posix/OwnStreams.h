// What a port's path may be to this program itself: /dev/stdout, a
// /proc/self/fd link or a pseudo-terminal's own path lead back to where the
// program reads, writes its messages, or is typed at.
#pragma once

#include <sys/stat.h>

namespace zel {

// Whether status (from stat or fstat) describes the file behind this
// program's standard input, output or error.
bool IsOwnStream(const struct stat& status);

// Whether status describes the terminal this program runs in.
bool IsControllingTerminal(const struct stat& status);

} // namespace zel
