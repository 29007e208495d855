/*
 * Checks the search for a running program by its command name, mostly against small process
 * folders that each test lays out itself. A table of entries is written under a temporary root,
 * and IsProcessListed is then asked about that root. The last test uses the real /proc through
 * IsProcessRunning.
 */
#include "output/linux/ProcessEntries.h"
#include "output/posix/ProcessTable.h"
#include "tests/fixtures/FakeProcessTable.h"
#include "tests/fixtures/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace zel::test {

namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, std::string>>; // entry name, comm ("" for none)

void LayOut(const fs::path& root, const Entries& entries)
{
    for (const auto& [name, command] : entries)
        AddProcess(root, name, command);
}

TEST(ProcessTable, FindsAProcessByItsCommandName)
{
    // Names must match in full, and an entry must be all digits: "1a" starts with one and still
    // does not count. An entry without a comm is passed over, and the search goes on to 813.
    const struct {
        const char* name;
        Entries entries;
        bool running;
    } cases[] = {
        {"running among others", {{"1", "systemd"}, {"812", "brltty"}, {"900", "bash"}}, true},
        {"not running", {{"1", "systemd"}, {"900", "bash"}}, false},
        {"a longer name is another program", {{"812", "brltty-udev"}, {"813", "xbrltty"}}, false},
        {"only process entries count", {{"self", "brltty"}, {"net", "brltty"}, {"1a", "brltty"}}, false},
        {"an entry that went away meanwhile", {{"812", ""}, {"813", "brltty"}}, true},
        {"no processes", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryFolder proc;
        LayOut(proc.Path(), c.entries);
        EXPECT_EQ(IsProcessListed("brltty", proc.Path()), c.running);
    }
}

TEST(ProcessTable, MissingProcessRootMeansNothingRuns)
{
    const TemporaryFolder folder;
    EXPECT_FALSE(IsProcessListed("brltty", folder.Path() / "no-proc"));
}

TEST(ProcessTable, SeesThisVeryProcessInProc)
{
    // The name is read from comm because the kernel shortens it to 15 characters there; the
    // program's file name might not match.
    std::ifstream comm("/proc/self/comm");
    std::string self;
    std::getline(comm, self);
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(IsProcessRunning(self));
}

} // namespace

} // namespace zel::test
