/*
 * Starts an X server that picks its own display number, then drives the windows on it by running
 * xdotool once per request. The number comes back through a pipe and goes into DISPLAY, which
 * xdotool and the programs started later inherit. A search that finds nothing makes xdotool fail,
 * so the two waiting methods take the exception from Output as an answer and poll. The window id
 * that WaitForWindow returns is what WaitUntilClosed, Keys and Type expect.
 */
#include "tests/wine/VirtualDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zel::test {

namespace {

// In seconds; atoi turns it into a number where the deadlines are set.
constexpr char kWaitLimit[] = "120";
// Between two keys: Wine handles each before the next arrives.
constexpr char kKeyDelayMs[] = "80";

// Runs a program, returns its standard output; throws when it fails.
std::string Output(std::vector<std::string> words)
{
    // The pointers lead into words, which must stay unchanged until the program is spawned.
    // Callers pass at least two words, since the error message names the first two.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the writing end too, read would never report the end of the output.
    close(out[1]);
    std::string text;
    char chunk[4096];
    ssize_t count = 0;
    // Read to the end before waitpid: a program that fills the pipe would otherwise block and
    // never exit.
    while (spawned == 0 && (count = read(out[0], chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(count));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(words.at(0) + " " + words.at(1) + " failed");
    return text;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// A title as a whole, for xdotool's regular expression.
std::string Exactly(const std::string& title)
{
    // A backslash goes before each special character, and the anchors keep longer titles out: "Zel
    // (1)" becomes "^Zel \(1\)$".
    std::string pattern = "^";
    for (char c : title) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // -r: no auto-repeat, which would press a key twice on a busy machine
    // whose key release comes late. Room for the window at 200 %.
    std::vector<std::string> words{"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-r"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 3 is the one named after -displayfd. The copy made here stays open in the server,
    // while the pipe's own ends close on exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    char c = 0;
    // Blocks until the server has written its number and a line break, or has ended, which leaves
    // number empty or cut short. "99" and a line break give DISPLAY ":99".
    while (spawned == 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (spawned != 0 || number.empty())
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay()
{
    // Waiting after the signal reaps the server, so it is gone when the destructor returns.
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
}

// Polled: xdotool's own waiting ends in an X error when a window goes
// while it looks at it, as the windows of a program that ends do.
std::string VirtualDisplay::WaitForWindow(const std::string& title) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(kWaitLimit));
    for (;;) {
        try {
            // Of several windows with this title, the first one listed is taken.
            return FirstLine(Output({"xdotool", "search", "--onlyvisible", "--name", Exactly(title)}));
        } catch (const std::runtime_error&) {
            // none yet
        }
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("no window \"" + title + "\" came");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void VirtualDisplay::WaitUntilClosed(const std::string& window, const std::string& title) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(kWaitLimit));
    for (;;) {
        std::string shown;
        try {
            shown = Output({"xdotool", "search", "--onlyvisible", "--name", Exactly(title)});
        } catch (const std::runtime_error&) {
            return; // xdotool fails when it finds nothing
        }
        // The line breaks on both sides make the id match a whole line only: 123 is not found in
        // 1234. A new window of the same title has another id and does not prolong the wait.
        if (("\n" + shown).find("\n" + window + "\n") == std::string::npos)
            return;
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the window \"" + title + "\" stays");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void VirtualDisplay::Keys(const std::string& window, const std::vector<std::string>& keys) const
{
    // One xdotool run does both steps: --sync holds the keys back until the window has the focus.
    std::vector<std::string> words{"xdotool", "windowfocus", "--sync", window, "key", "--delay", kKeyDelayMs};
    words.insert(words.end(), keys.begin(), keys.end());
    Output(words);
}

void VirtualDisplay::Type(const std::string& window, const std::string& text) const
{
    Output({"xdotool", "windowfocus", "--sync", window, "type", "--delay", kKeyDelayMs, text});
}

} // namespace zel::test
