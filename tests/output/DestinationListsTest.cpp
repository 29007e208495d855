#include "output/DestinationLists.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/UnansweringServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsSupersetOf;


// The parallel and USB printer ports that exist on this machine.
std::vector<std::string> PrinterPortsPresent()
{
    std::vector<std::string> present;
    for (const char* folder : {"/dev", "/dev/usb"}) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 2 && name.starts_with("lp") && std::isdigit(static_cast<unsigned char>(name[2])))
                present.push_back(entry.path().string());
        }
    }
    return present;
}

TEST(EnumeratePrinters, ListsTheQueuesOfTheServerOnceEach)
{
    const DestinationList list = EnumeratePrinters();
    ASSERT_TRUE(list.ok) << list.error;
    // Zel also has an instance, Zel/draft: it is no queue of its own.
    EXPECT_THAT(list.names, ElementsAre("Failing", "Paused", "Rejecting", "Zel"));
}

TEST(EnumeratePrinters, ServerThatCannotBeReachedIsAFailureNotAnEmptyList)
{
    const UnansweringServer silent;
    for (const std::string& server : {std::string("/nonexistent/cups.sock"), silent.Path()}) {
        SCOPED_TRACE(server);
        const ServerOverride override(server);
        const DestinationList list = EnumeratePrinters();
        EXPECT_FALSE(list.ok);
        EXPECT_TRUE(list.names.empty());
        EXPECT_NE(list.error.find(server), std::string::npos) << list.error;
    }
}

TEST(EnumeratePorts, ListsExistingCharacterDevicesSortedOnceEach)
{
    const DestinationList list = EnumeratePorts();
    ASSERT_TRUE(list.ok) << list.error;
    EXPECT_TRUE(std::is_sorted(list.names.begin(), list.names.end()));
    EXPECT_EQ(std::adjacent_find(list.names.begin(), list.names.end()), list.names.end());
    for (const std::string& name : list.names) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(stat(name.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }
    EXPECT_THAT(list.names, IsSupersetOf(PrinterPortsPresent()));
}

} // namespace
