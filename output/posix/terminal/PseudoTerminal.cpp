/*
 * Gets a master and slave pair from openpty, finds the slave's path and hands all three over as
 * one object. Each descriptor is owned by a UniqueFd, so the two ends can be closed separately and
 * in either order.
 */
#include "output/posix/terminal/PseudoTerminal.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>
#include <utility>

namespace zel {

std::optional<PseudoTerminal> PseudoTerminal::Open(std::string& error)
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Owned before anything else can fail, so that the early return below closes both.
    UniqueFd masterFd(master);
    UniqueFd slaveFd(slave);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);

    char path[PATH_MAX];
    // ttyname_r returns the error number itself, so errno is not consulted.
    if (const int failure = ttyname_r(slave, path, sizeof path); failure != 0) {
        error = std::string("cannot name the pseudo-terminal: ") + std::strerror(failure);
        return std::nullopt;
    }
    return PseudoTerminal(std::move(masterFd), std::move(slaveFd), path);
}

PseudoTerminal::PseudoTerminal(UniqueFd master, UniqueFd slave, std::string slavePath)
    : master_(std::move(master)), slave_(std::move(slave)), slavePath_(std::move(slavePath))
{
}

int PseudoTerminal::Master() const
{
    return master_.Get();
}

int PseudoTerminal::Slave() const
{
    return slave_.Get();
}

const std::string& PseudoTerminal::SlavePath() const
{
    return slavePath_;
}

void PseudoTerminal::CloseSlave()
{
    slave_.Close();
}

void PseudoTerminal::CloseMaster()
{
    master_.Close();
}

} // namespace zel
