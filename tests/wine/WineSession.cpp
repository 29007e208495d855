/*
 * Keeps one shell running under safe-wine.sh and feeds it commands through a pipe, reading what
 * they print from a second pipe. Run follows its command with an echo of a marker and the exit
 * status, and collects output until that line arrives; Start sends a background command and reads
 * nothing. Both share the one shell, so commands begin in the order they were written.
 */
#include "tests/wine/WineSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zel::test {

namespace {

constexpr std::chrono::seconds kCommandLimit{120};
constexpr char kEndMarker[] = "@@zel-session-end ";

} // namespace

WineSession::WineSession(const std::string& pty)
{
    std::vector<std::string> words{ZEL_SAFE_WINE};
    if (!pty.empty())
        words.insert(words.end(), {"--pty", pty});
    words.push_back("--session");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's ends out of the child. A shell that inherited the write end
    // of its own input would never see that input end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    setenv("WINE_TEMPLATE", ZEL_WINE_TEMPLATE, 1);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends; while it held out[1] itself, read could not report the
    // end of the session.
    close(in[0]);
    close(out[1]);
    input = in[1];
    output = out[0];
    if (spawned != 0)
        throw std::runtime_error("cannot start " + words.front());
}

// Closing the input ends the shell; safe-wine.sh then ends the wineserver
// and with it every program of the session.
WineSession::~WineSession()
{
    // This has to precede waitpid, since the shell goes on waiting for commands while its input is
    // open.
    close(input);
    close(output);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string WineSession::Run(const std::string& command, int* status)
{
    // The echo comes directly after the command, so that $? is still the command's status.
    Write(command + "\necho \"" + kEndMarker + "$?\"\n");
    const auto end = std::chrono::steady_clock::now() + kCommandLimit;
    for (;;) {
        if (const auto at = pending.find(kEndMarker); at != std::string::npos) {
            const auto lineEnd = pending.find('\n', at);
            // The marker may arrive before its line is complete; without the line end, a status of
            // 124 could be read as 12.
            if (lineEnd != std::string::npos) {
                std::string printed = pending.substr(0, at);
                if (status)
                    *status = std::stoi(pending.substr(at + sizeof kEndMarker - 1));
                // Bytes after the marker's line stay in pending for the next call.
                pending.erase(0, lineEnd + 1);
                return printed;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd entry{output, POLLIN, 0};
        if (left.count() <= 0 || (poll(&entry, 1, static_cast<int>(left.count())) < 0 && errno != EINTR))
            throw std::runtime_error("\"" + command + "\" did not end within 120 s");
        char chunk[4096];
        const ssize_t count = read(output, chunk, sizeof chunk);
        if (count == 0)
            throw std::runtime_error("the Wine session ended during \"" + command + "\"");
        if (count > 0)
            pending.append(chunk, static_cast<std::size_t>(count));
    }
}

void WineSession::Start(const std::string& command)
{
    // With its own empty input, the background program cannot consume the commands written later
    // for the shell.
    Write(command + " </dev/null &\n");
}

void WineSession::Write(const std::string& text)
{
    if (write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to the Wine session");
}

} // namespace zel::test
