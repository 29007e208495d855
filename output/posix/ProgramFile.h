// Where this program's own file lies, so that what is installed beside it
// is found from there and never from the working folder: POSIX has no way
// to ask, so each system's folder tells (linux/).
#pragma once

#include <filesystem>
#include <string>

namespace zel {

struct ProgramFile {
    std::filesystem::path path; // absolute; empty when the system cannot tell
    std::string unknownBecause; // then why, in the system's own terms
};

ProgramFile OwnProgramFile();

} // namespace zel
