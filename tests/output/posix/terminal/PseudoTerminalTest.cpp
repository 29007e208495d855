/*
 * Checks that a pseudo terminal behaves like a serial line with a device at its far end: bytes
 * written to the slave arrive at the master, and closing one side is noticed on the other. The
 * fixture opens a new terminal for each of its tests, and senders open the slave a second time by
 * its path, as a program under test would. The last test covers UniqueFd, the descriptor owner
 * that the others rely on for cleanup.
 */
#include "output/posix/terminal/PseudoTerminal.h"
#include "output/posix/terminal/UniqueFd.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zel::test {

namespace {

bool IsOpen(int fd)
{
    // F_GETFD fails with EBADF on a closed number and changes nothing on an open one.
    return fcntl(fd, F_GETFD) != -1;
}

bool MasterHungUp(const PseudoTerminal& terminal, int timeoutMs)
{
    pollfd master{terminal.Master(), POLLIN, 0};
    // poll reports POLLHUP whether or not it was requested. A wakeup for waiting data alone
    // therefore has to be told apart by the revents test.
    return poll(&master, 1, timeoutMs) == 1 && (master.revents & POLLHUP) != 0;
}

class PseudoTerminalTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        opened = PseudoTerminal::Open(error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may
        // dereference opened unchecked.
        ASSERT_TRUE(opened) << error;
    }

    std::optional<PseudoTerminal> opened;
};

TEST_F(PseudoTerminalTest, SlaveIsATerminalOpenedByItsPathWhoseBytesReachTheMaster)
{
    const PseudoTerminal& terminal = *opened;
    // O_NOCTTY keeps the slave from becoming the test process's controlling terminal.
    const UniqueFd sender(open(terminal.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_GE(sender.Get(), 0) << terminal.SlavePath();
    EXPECT_TRUE(isatty(sender.Get()));

    // None of these bytes is a newline, so the output processing of a fresh terminal passes them
    // on unchanged.
    const char frame[] = {0x01, 0x03, 0x00, 0x1B, 0x1B, 0x50};
    ASSERT_EQ(write(sender.Get(), frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
    char received[sizeof frame] = {};
    pollfd master{terminal.Master(), POLLIN, 0};
    // Waits at most ten seconds, where a bare read could block forever if nothing arrived.
    ASSERT_EQ(poll(&master, 1, 10000), 1) << "nothing arrived on the master";
    ASSERT_EQ(read(terminal.Master(), received, sizeof received), static_cast<ssize_t>(sizeof received));
    EXPECT_EQ(std::string(received, sizeof received), std::string(frame, sizeof frame));
}

TEST_F(PseudoTerminalTest, DescriptorsAreNotPassedToProgramsItStarts)
{
    const PseudoTerminal& terminal = *opened;
    for (const int fd : {terminal.Master(), terminal.Slave()}) {
        SCOPED_TRACE(fd);
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    }
}

TEST_F(PseudoTerminalTest, ClosingTheMasterHangsTheLineUp)
{
    PseudoTerminal& terminal = *opened;
    const int slave = terminal.Slave();
    terminal.CloseMaster();
    EXPECT_EQ(terminal.Master(), -1);
    EXPECT_EQ(open(terminal.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC), -1);
    const char byte = 0;
    // The slave is still open, but its line has hung up, so the write fails with EIO.
    EXPECT_EQ(write(slave, &byte, 1), -1);
    EXPECT_EQ(errno, EIO);
}

TEST_F(PseudoTerminalTest, MasterSeesAHangUpOnceTheLastHolderOfTheSlaveCloses)
{
    PseudoTerminal& terminal = *opened;
    UniqueFd sender(open(terminal.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_GE(sender.Get(), 0);
    // Saved because Slave() returns -1 after the close, and the old number is needed to show that
    // it was really closed.
    const int ownSlave = terminal.Slave();
    terminal.CloseSlave();
    EXPECT_EQ(terminal.Slave(), -1);
    EXPECT_FALSE(IsOpen(ownSlave));
    // The sender still holds the slave open, so closing the terminal's own descriptor is no
    // hang-up yet.
    EXPECT_FALSE(MasterHungUp(terminal, 0));

    sender.Close();
    EXPECT_TRUE(MasterHungUp(terminal, 10000));
}

TEST(UniqueFd, ClosesWhatItOwnsOnceAndHandsItOverOnMove)
{
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        UniqueFd first(fd);
        UniqueFd second(std::move(first));
        EXPECT_EQ(first.Get(), -1);
        EXPECT_EQ(second.Get(), fd);
        UniqueFd third;
        third = std::move(second);
        EXPECT_EQ(second.Get(), -1);
        // Two moves have happened and both emptied owners are still in scope. The descriptor
        // belongs to third and closes when the block ends.
        EXPECT_TRUE(IsOpen(fd));
    }
    EXPECT_FALSE(IsOpen(fd));
}

} // namespace

} // namespace zel::test
