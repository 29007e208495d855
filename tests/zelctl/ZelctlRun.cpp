/*
 * Runs RunZelctl on string streams, with input as its standard input, and returns the exit code
 * with both outputs as text.
 */
#include "tests/zelctl/ZelctlRun.h"

#include "tools/zelctl/Zelctl.h"

#include <sstream>

namespace zel::test {

ZelctlRun RunWith(const std::vector<std::string>& args, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ZelctlRun run;
    run.exitCode = RunZelctl(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace zel::test
