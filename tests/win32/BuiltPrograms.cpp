/*
 * Turns the folder the build gave with forward slashes into a Windows path and appends a program's
 * file name to it.
 */
#include "BuiltPrograms.h"

#include "unicode/WideText.h"

#include <algorithm>
#include <string>

namespace zel::test {

std::filesystem::path WindowsPath(const char* path)
{
    std::wstring wide = Widen(path);
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

std::filesystem::path BuiltProgramPath(const BuiltProgram& program)
{
    return WindowsPath(ZEL_PROGRAMS_DIR) / program.file;
}

} // namespace zel::test
