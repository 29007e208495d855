// One Wine for a whole test program: safe-wine.sh --session, where a window
// started in the background and the programs that look at it share one
// wineserver and prefix, and no real port can be reached. With a pty, the
// pty is COM1.
#pragma once

#include <sys/types.h>

#include <string>

namespace zel::test {

class WineSession {
public:
    // Throws when the session cannot be started.
    explicit WineSession(const std::string& pty = "");
    ~WineSession();
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    // Runs a shell command there and returns what it printed; throws when
    // it does not end within 120 s. status: its exit status.
    std::string Run(const std::string& command, int* status = nullptr);

    // Starts a shell command there and returns at once.
    void Start(const std::string& command);

private:
    void Write(const std::string& text);

    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::string pending;
};

} // namespace zel::test
