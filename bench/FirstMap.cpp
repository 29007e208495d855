// Usage: first-map [--maps FILE] PROGRAM [ARG...]
// Starts PROGRAM on $DISPLAY, waits for its first top-level window to be
// mapped, optionally copies the program's /proc/PID/maps to FILE at that
// moment, then kills it. Exits 0 once the window was mapped, 1 if the program
// ended first or nothing was mapped within a minute, 2 on wrong arguments.
// The display must be private and have no window manager: any top-level
// window mapped on it is the program's.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 60'000;

struct Options {
    const char* mapsFile = nullptr;
    char** program = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--maps") == 0) {
        options.mapsFile = argv[2];
        first = 3;
    }
    if (first >= argc)
        return false;
    options.program = argv + first;
    return true;
}

// Subscribes to the maps of the root's children before the program starts,
// with a round trip so that the server applies it first.
bool WatchTopLevelMaps(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, cookie), &std::free);
    return !error;
}

bool IsTopLevelMap(const xcb_generic_event_t* event)
{
    if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
        return false;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    return !map->override_redirect;
}

// Reads what has arrived; true once a top-level window was mapped.
bool DrainEvents(xcb_connection_t* connection)
{
    bool mapped = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        mapped = mapped || IsTopLevelMap(event);
        std::free(event);
    }
    return mapped;
}

// Waits for the first top-level map or for the program's end, whichever
// comes first.
bool WaitForMap(xcb_connection_t* connection, int programFd)
{
    pollfd fds[] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {programFd, POLLIN, 0}};
    for (;;) {
        if (DrainEvents(connection))
            return true;
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "first-map: the connection to the display broke\n");
            return false;
        }
        const int ready = poll(fds, 2, kTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            std::fprintf(stderr, "first-map: cannot wait: %s\n", std::strerror(errno));
            return false;
        }
        if (ready == 0) {
            std::fprintf(stderr, "first-map: no window was mapped within %d s\n", kTimeoutMs / 1000);
            return false;
        }
        if (fds[1].revents != 0) {
            if (DrainEvents(connection))
                return true;
            std::fprintf(stderr, "first-map: the program ended before it mapped a window\n");
            return false;
        }
    }
}

// Debian 12's glibc declares pidfd_open without C linkage for C++.
int OpenProcessFd(pid_t pid)
{
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

void CopyMaps(pid_t pid, const char* file)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ofstream out(file);
    out << maps.rdbuf();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: first-map [--maps FILE] PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) || !WatchTopLevelMaps(connection)) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "first-map: cannot watch the display \"%s\"\n", display ? display : "");
        return 1;
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, options.program[0], nullptr, nullptr, options.program, environ);
    if (spawned != 0) {
        std::fprintf(stderr, "first-map: cannot start %s: %s\n", options.program[0], std::strerror(spawned));
        return 1;
    }
    const int programFd = OpenProcessFd(pid);
    if (programFd < 0)
        std::fprintf(stderr, "first-map: cannot watch the program: %s\n", std::strerror(errno));
    const bool mapped = programFd >= 0 && WaitForMap(connection, programFd);
    if (mapped && options.mapsFile)
        CopyMaps(pid, options.mapsFile);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return mapped ? 0 : 1;
}
