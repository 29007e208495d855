/*
 * Takes the running program's path from the link /proc/self/exe; on failure the path is empty and
 * unknownBecause says why.
 */
#include "output/posix/ProgramFile.h"

namespace zel {

ProgramFile OwnProgramFile()
{
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure)
        return {.path = {}, .unknownBecause = "/proc/self/exe cannot be read"};
    return {.path = std::move(program), .unknownBecause = {}};
}

} // namespace zel
