// Where the Windows programs load libraries from.
#pragma once

namespace zel {

// From now on, a library the process loads by name comes from System32
// alone, never from the program's folder, the current folder or PATH,
// where anyone may have put a library of that name. Call it first thing.
// Windows 7 has the call only with update KB2533623; without it the usual
// order stays.
void LoadLibrariesFromSystem32Only();

} // namespace zel
