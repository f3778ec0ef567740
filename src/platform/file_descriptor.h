// Owns one of the system's file descriptors.
#pragma once

#include <utility>

class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes what a system call returned, so a negative number is simply not open.
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor();

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_ = -1;
};
