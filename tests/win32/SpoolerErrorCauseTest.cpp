// Wine's winspool gives the unknown printer's error alone, also when CUPS
// is stopped: what a Windows spooler or print server gives when it does
// not answer is tested here, by the errors themselves.
#include "output/win32/SpoolerErrorCause.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zel::test {
namespace {

TEST(SpoolerErrorCause, AServerThatDoesNotAnswerIsNeverAMissingPrinter)
{
    const struct {
        DWORD error;
        SendCause cause;
    } cases[] = {
        {ERROR_INVALID_PRINTER_NAME, SendCause::NoSuchQueue},
        // The Print Spooler service stopped.
        {RPC_S_SERVER_UNAVAILABLE, SendCause::ServerNotRunning},
        {RPC_S_CALL_FAILED, SendCause::ServerNotRunning},
        // The computer that shares the printer is off or out of reach.
        {ERROR_BAD_NETPATH, SendCause::ServerNotRunning},
        {ERROR_HOST_UNREACHABLE, SendCause::ServerNotRunning},
        {ERROR_NETNAME_DELETED, SendCause::ServerNotRunning},
        {ERROR_SEM_TIMEOUT, SendCause::ServerNotRunning},
        {ERROR_ACCESS_DENIED, SendCause::QueueFailed},
        {ERROR_NOT_ENOUGH_MEMORY, SendCause::QueueFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(SpoolerErrorCause(c.error, SendCause::QueueFailed), c.cause);
    }
}

TEST(SpoolerErrorCause, TheServerIsTheSharingComputerOrThisOne)
{
    EXPECT_EQ(PrintServerOf("\\\\office\\Zel"), "\\\\office");
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    ASSERT_TRUE(GetComputerNameW(name, &length));
    const std::string thisComputer = PrintServerOf("Zel");
    EXPECT_TRUE(thisComputer.starts_with("\\\\")) << thisComputer;
    EXPECT_EQ(thisComputer.size(), length + 2) << thisComputer;
    EXPECT_EQ(PrintServerOf("\\\\\\Zel").substr(0, 2), "\\\\");
}

} // namespace
} // namespace zel::test
