// The windows of one kind that the server opened, oldest first, kept to a number, so that a server cannot open them
// without end. Both programs keep their server's windows through it.
#pragma once

#include <cstddef>
#include <deque>

#include "base/weak_handle.h"

/// How many windows of one kind a server may keep open.
constexpr std::size_t kMaxServerWindows = 50;

template <class T>
class OpenedWindows {
public:
    explicit OpenedWindows(std::size_t limit = kMaxServerWindows) : limit_(limit) {}

    /// Closes the oldest ones with `close` until there is room for one more.
    template <class Close>
    void MakeRoom(Close close)
    {
        std::erase_if(windows_, [](const WeakHandle<T>& window) { return !window; });
        while (windows_.size() >= limit_) {
            const WeakHandle<T> oldest = windows_.front();
            windows_.pop_front();
            if (oldest)
                close(*oldest.Get());
        }
    }
    void Add(T& window) { windows_.emplace_back(&window); }
    std::size_t Limit() const { return limit_; }

private:
    std::size_t limit_;
    std::deque<WeakHandle<T>> windows_;
};
