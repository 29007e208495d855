// The printer ports under a /dev of the test's own making.
#include "output/DestinationLists.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/fixtures/UnprivilegedChild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zel::test {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// What is a character device here is a link to /dev/null.
void LayOutDevices(const fs::path& root, const std::vector<std::string>& devices,
                   const std::vector<std::string>& files, const std::vector<std::string>& folders)
{
    // The usb folder has to exist before the loops, since some of the names passed in lie inside
    // it.
    fs::create_directories(root / "usb");
    // Making a real device node takes privileges. A link does not, and a check that follows it
    // sees the character device behind it.
    for (const std::string& device : devices)
        fs::create_symlink("/dev/null", root / device);
    for (const std::string& file : files)
        std::ofstream(root / file) << "not a device";
    for (const std::string& folder : folders)
        fs::create_directory(root / folder);
}

TEST(EnumeratePrinterPorts, ListsTheCharacterDevicesOfPrinterPortsSorted)
{
    const TemporaryFolder dev;
    // lp and lpa have no digit after "lp" and are left out, while lp0x has one and is listed
    // despite the trailing letter. lp3 to lp6 have fitting names but are plain files and folders.
    LayOutDevices(dev.Path(), {"lp1", "lp0", "usb/lp10", "usb/lp2", "lp0x", "ttyS0", "lpa", "lp", "usb/hiddev0"},
                  {"lp3", "usb/lp4"}, {"lp5", "usb/lp6"});
    // A link whose target does not exist has no device behind it; it must be skipped without
    // making the listing fail.
    fs::create_symlink(dev.Path() / "gone", dev.Path() / "lp7");

    const DestinationList list = EnumeratePrinterPorts(dev.Path());
    ASSERT_TRUE(list.ok) << list.error;
    const std::string root = dev.Path().string();
    // The order is that of strings, not numbers: "lp10" comes before "lp2" because '1' sorts
    // before '2'.
    EXPECT_THAT(list.names, ElementsAre(root + "/lp0", root + "/lp0x", root + "/lp1", root + "/usb/lp10",
                                        root + "/usb/lp2"));
}

TEST(EnumeratePrinterPorts, FoldersThatAreMissingHoldNone)
{
    const TemporaryFolder folder;
    const fs::path withoutUsb = folder.Path() / "dev";
    fs::create_directory(withoutUsb);
    fs::create_symlink("/dev/null", withoutUsb / "lp0");
    // A machine without printers may lack these folders, so their absence is an empty result and
    // not an error. In the first row the missing usb folder must not cost the lp0 beside it.
    const struct {
        const char* name;
        fs::path root;
        std::vector<std::string> names;
    } cases[] = {
        {"no usb folder", withoutUsb, {(withoutUsb / "lp0").string()}},
        {"no dev folder", folder.Path() / "none", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DestinationList list = EnumeratePrinterPorts(c.root);
        EXPECT_TRUE(list.ok) << list.error;
        EXPECT_EQ(list.names, c.names);
    }
}

TEST(EnumeratePrinterPorts, FolderThatCannotBeReadIsAFailure)
{
    const TemporaryFolder dev;
    LayOutDevices(dev.Path(), {"lp0", "usb/lp0"}, {}, {});
    fs::permissions(dev.Path(), fs::perms::owner_all | fs::perms::others_exec);
    // With no permission bits left, even the folder's owner cannot list it. Unlike a missing
    // folder, this one may hold ports, so the caller has to be told.
    fs::permissions(dev.Path() / "usb", fs::perms::none);

    // Root reads any folder: an ordinary user does not.
    const std::string answer = RunUnprivileged([&dev] {
        const DestinationList list = EnumeratePrinterPorts(dev.Path());
        // The child's result comes back as one string: the outcome on the first line, the error
        // text after it.
        return std::string(list.ok ? "ok" : "failed") + "\n" + list.error;
    });
    // Only the beginning is compared, which leaves room for the system's reason after the path.
    EXPECT_TRUE(answer.starts_with("failed\ncannot list " + (dev.Path() / "usb").string())) << answer;
}

} // namespace

} // namespace zel::test
