/*
 * Spawns a program with both its outputs on pipes and reads them under a time limit. ReadLine
 * takes stdout in blocks and keeps what follows a line in pending_, which RemainingOutput later
 * puts before the rest of the pipe. Wait reaps the child and clears pid_, which tells the
 * destructor that nothing is left to kill.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace zel::test {

namespace {

// Generous: only there so that a broken program fails the test instead of hanging it.
constexpr int kPatienceMs = 30000;

// The pointers borrow the strings' buffers, so texts must outlive their use. The closing null
// pointer is how argv and envp mark their end.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> Environment(const std::vector<std::string>& extra)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // 11 is the length of "DEVICE_URI=". Only the inherited entry is dropped; one passed in
        // extra is added after this loop and reaches the child.
        if (std::strncmp(*entry, "DEVICE_URI=", 11) != 0)
            environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd watched{fd, POLLIN, 0};
    int ready;
    // An interrupted poll starts again with the full timeout.
    while ((ready = poll(&watched, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

} // namespace

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnvironment, const std::string& stdinPath)
{
    int out[2];
    int err[2];
    // Close-on-exec keeps the original pipe ends out of the child, which gets just the copies made
    // by dup2.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = Environment(extraEnvironment);
    const int failure = posix_spawn(&pid_, path.c_str(), &actions, nullptr, PointersTo(argumentTexts).data(),
                                    PointersTo(environmentTexts).data());
    posix_spawn_file_actions_destroy(&actions);
    // As long as the parent held a write end, reading would not reach the end of output after the
    // child's exit.
    close(out[1]);
    close(err[1]);
    stdout_ = UniqueFd(out[0]);
    stderr_ = UniqueFd(err[0]);
    // posix_spawn returns the error number itself. Throwing waits until here so that the UniqueFd
    // members already own the read ends.
    if (failure != 0)
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(failure));
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<std::string> ChildProcess::ReadLine()
{
    for (;;) {
        // With "a\nb" pending, this returns "a" and leaves "b" for the next call.
        if (const std::size_t newline = pending_.find('\n'); newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        char buffer[256];
        if (!WaitReadable(stdout_.Get(), kPatienceMs))
            return std::nullopt;
        const ssize_t count = read(stdout_.Get(), buffer, sizeof buffer);
        // At the end of output a last line without a newline stays in pending_, where
        // RemainingOutput finds it.
        if (count <= 0)
            return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(count));
    }
}

int ChildProcess::Wait()
{
    // A pidfd becomes readable when the process ends, which gives the wait a timeout that waitpid
    // lacks.
    const UniqueFd pidfd(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
    if (pidfd.Get() < 0 || !WaitReadable(pidfd.Get(), kPatienceMs))
        kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::RemainingOutput()
{
    return std::exchange(pending_, {}) + ReadAll(stdout_.Get());
}

std::string ChildProcess::Errors()
{
    return ReadAll(stderr_.Get());
}

void ChildProcess::Signal(int signal)
{
    kill(pid_, signal);
}

void ChildProcess::CloseOutput()
{
    stdout_.Close();
}

// Stops at the end of output, at a read error, or when nothing arrives for kPatienceMs.
std::string ChildProcess::ReadAll(int fd)
{
    std::string text;
    char buffer[256];
    ssize_t count;
    while (WaitReadable(fd, kPatienceMs) && (count = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

} // namespace zel::test
