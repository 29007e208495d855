// An X server of the test's own (Xvfb, no window manager) for Wine's
// windows, and a person's keys on it (xdotool). DISPLAY names it for every
// program the test starts while it lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zel::test {

class VirtualDisplay {
public:
    // Throws when Xvfb does not start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The window whose title is exactly title, once it is shown (120 s at
    // most; throws after).
    std::string WaitForWindow(const std::string& title) const;
    // Returns once window, which has that title, is no longer shown (120 s
    // at most; throws after). Another window of the same title may be.
    void WaitUntilClosed(const std::string& window, const std::string& title) const;
    // Gives window the keyboard and presses keys one after another, in
    // xdotool's names ("Tab", "alt+d", "ctrl+Tab").
    void Keys(const std::string& window, const std::vector<std::string>& keys) const;
    // Types text on window.
    void Type(const std::string& window, const std::string& text) const;
    // The whole screen as a PNG file.
    void Screenshot(const std::string& path) const;

private:
    pid_t server = -1;
};

} // namespace zel::test
