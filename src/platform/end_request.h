// Waiting on what the program cannot break off by itself, such as the system's message box, while a signal that asks
// the program to end (Ctrl+C, TERM) still ends the wait.
#pragma once

#include <functional>

/// Runs `wait` on a thread of its own. A signal that asks the program to end ends every process that was started
/// meanwhile, which is how the system's box runs, so that `wait` returns. False when such a signal came: the caller
/// then treats it as the player closing the window.
[[nodiscard]] bool WaitUnlessEndIsAsked(const std::function<void()>& wait);
