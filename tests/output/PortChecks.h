// Checks shared by the port tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zel::test {

// Nothing of the writer holds the port any more: another program can lock
// it, and the line is not left for exclusive use.
void ExpectPortFree(const std::string& path);

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path);

} // namespace zel::test
