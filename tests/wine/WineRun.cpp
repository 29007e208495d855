/*
 * Runs a Windows program through the ZEL_SAFE_WINE command and returns its exit code and both
 * outputs with the carriage returns removed. RunUnderWine builds the command from SafeWine,
 * WindowsProgram and the arguments, spawns it on two pipes and lets ReadAll collect them. Only
 * then does it wait for the process, which it kills first when the time limit has passed.
 */
#include "tests/wine/WineRun.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zel::test {

namespace {

constexpr std::chrono::seconds kRunLimit{120};

// Windows programs end their lines with CR LF.
std::string LinuxLines(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Reads both pipes until both are closed (true) or the limit has passed;
// closes them either way.
bool ReadAll(std::array<int, 2> fds, std::array<std::string*, 2> into)
{
    // One deadline for the whole run, so output that keeps trickling in does not extend it.
    const auto end = std::chrono::steady_clock::now() + kRunLimit;
    while (fds[0] >= 0 || fds[1] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Both pipes are watched together, since a program blocked on one full pipe would never
        // close the other. poll skips a negative descriptor, so a pipe already closed can keep its
        // place.
        std::array<pollfd, 2> entries{pollfd{fds[0], POLLIN, 0}, pollfd{fds[1], POLLIN, 0}};
        // After an interrupting signal revents is still 0 for both, so the loop reads nothing and
        // polls again with the time left.
        if (poll(entries.data(), entries.size(), static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i] < 0 || entries[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t count = read(fds[i], chunk, sizeof chunk);
            if (count > 0) {
                into[i]->append(chunk, static_cast<std::size_t>(count));
            } else {
                // End of output and a read error both finish this pipe.
                close(fds[i]);
                fds[i] = -1;
            }
        }
    }
    const bool ended = fds[0] < 0 && fds[1] < 0;
    for (int fd : fds) {
        if (fd >= 0)
            close(fd);
    }
    return ended;
}

} // namespace

std::string WindowsProgram(const std::string& program)
{
    return std::string(ZEL_WINDOWS_BUILD_DIR) + "/" + program;
}

std::vector<std::string> SafeWine(const std::string& pty, PtyPort port)
{
    setenv("WINE_TEMPLATE", ZEL_WINE_TEMPLATE, 1);
    std::vector<std::string> words{ZEL_SAFE_WINE};
    // Without a pty no port option is passed. Com1 with /dev/pts/3 adds "--pty /dev/pts/3".
    if (!pty.empty())
        words.insert(words.end(), {port == PtyPort::Com1 ? "--pty" : "--lpt-pty", pty});
    return words;
}

// The result points into the strings of words: words must outlive it and must not change
// afterwards, so the caller adds every argument first.
std::vector<char*> ArgumentVector(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

WineRun RunUnderWine(const std::string& program, const std::vector<std::string>& args, const std::string& pty,
                     PtyPort port)
{
    std::vector<std::string> words = SafeWine(pty, port);
    words.push_back(WindowsProgram(program));
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv = ArgumentVector(words);

    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // No PATH search here, so ZEL_SAFE_WINE has to be a path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The pipes end once no process holds a writing end. A child process that keeps the output
    // open therefore keeps ReadAll waiting, up to the limit.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        throw std::runtime_error("cannot start " + words.front());
    }
    WineRun run;
    const bool ended = ReadAll({out[0], err[0]}, {&run.out, &run.err});
    // Killed before waitpid, which has no time limit of its own.
    if (!ended)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!ended)
        throw std::runtime_error(program + " did not end within 120 s");
    // A death by signal is reported as a shell does: signal 11 gives 139.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = LinuxLines(run.out);
    run.err = LinuxLines(run.err);
    return run;
}

} // namespace zel::test
