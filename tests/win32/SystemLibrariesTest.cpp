// Once a program has made System32 the one place of libraries loaded by
// name, one of the same name beside it is not loaded (Windows would load
// it first otherwise). The programs do so first thing; this is the only
// test of this program that loads a library.
#include "output/win32/SystemLibraries.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

namespace zel::test {
namespace {

TEST(SystemLibraries, ALibraryBesideTheProgramIsNotLoadedByName)
{
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    const std::filesystem::path beside = std::filesystem::path(self).parent_path() / L"probe-library.dll";
    ASSERT_TRUE(std::filesystem::exists(beside));
    ASSERT_EQ(GetModuleHandleW(L"probe-library.dll"), nullptr);

    LoadLibrariesFromSystem32Only();
    EXPECT_EQ(LoadLibraryW(L"probe-library.dll"), nullptr);
    const HMODULE byPath = LoadLibraryW(beside.c_str());
    EXPECT_NE(byPath, nullptr) << "error " << GetLastError();
    FreeLibrary(byPath);
    const HMODULE spooler = LoadLibraryW(L"winspool.drv");
    EXPECT_NE(spooler, nullptr) << "error " << GetLastError();
    FreeLibrary(spooler);
}

} // namespace
} // namespace zel::test
