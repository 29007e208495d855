#include "output/win32/SystemLibraries.h"

#include <windows.h>

namespace zel {

void LoadLibrariesFromSystem32Only()
{
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    // Through a function type without parameters, which GCC lets any
    // function pointer become.
    const auto setDirectories = reinterpret_cast<SetDirectories>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDirectories != nullptr)
        setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace zel
