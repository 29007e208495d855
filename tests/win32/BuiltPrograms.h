// The programs of the Windows build, and the way to their files from a test
// under Wine.
#pragma once

#include <filesystem>

namespace zel::test {

struct BuiltProgram {
    const wchar_t* file;
    const wchar_t* description; // its version block's FileDescription
};

inline constexpr BuiltProgram builtPrograms[] = {
    {L"ZelIpSetting.exe", L"ZelIpSetting"},
    {L"zelctl.exe", L"ZelIpSetting command line"},
};

// A path the build gave as "Z:/folder/file", with Windows' separators.
std::filesystem::path WindowsPath(const char* path);

// Where the build left a program.
std::filesystem::path BuiltProgramPath(const BuiltProgram& program);

} // namespace zel::test
