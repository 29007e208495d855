// Waiting on the window system. Every wait is for a state, with a bound
// generous enough for a loaded machine running a sanitizer build, and a
// failure that says which state never came.
#pragma once

#include <gtest/gtest.h>

class QWidget;

namespace zel::test {

// How long a window may take to appear, become active or take the focus.
constexpr int kWindowWaitMs = 30'000;

// Activates window and waits until it is the active window and a widget
// inside it has the keyboard focus, as key presses need.
[[nodiscard]] testing::AssertionResult Activated(QWidget& window);

// How long a modal window may stay open before the test closes it and fails:
// longer than any wait inside it.
constexpr int kModalGuardMs = 2 * kWindowWaitMs;

} // namespace zel::test
