// Named marks by which this user's running programs find each other. A mark goes with its process, however that ends.
#pragma once

#include <string_view>

#include "platform/file_descriptor.h"

class InstanceLock {
public:
    enum class State { Taken, HeldElsewhere, Failed };

    /// Tries to take the mark, without waiting, and keeps it for as long as this object lives.
    explicit InstanceLock(std::string_view name);

    State GetState() const { return state_; }

    /// Looks without taking.
    static bool IsHeld(std::string_view name);

private:
    FileDescriptor file_;
    State state_ = State::Failed;
};
