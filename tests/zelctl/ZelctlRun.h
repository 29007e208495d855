// Runs zelctl in-process and keeps what it printed.
#pragma once

#include <string>
#include <vector>

namespace zel::test {

struct ZelctlRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ZelctlRun RunWith(const std::vector<std::string>& args, const std::string& input = "");

} // namespace zel::test
