// A file mapped for reading and writing at a fixed size: what is written to the bytes reaches the file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/paths.h"

class WritableFileMapping {
public:
    enum class Failure : std::uint8_t { None, Open, Map, OutOfMemory };

    WritableFileMapping() = default;
    WritableFileMapping(WritableFileMapping&& other) noexcept;
    WritableFileMapping& operator=(WritableFileMapping&& other) noexcept;
    ~WritableFileMapping();

    /// Opens the file, making it when there is none, and grows it to `size`. `Error` then has the system's number.
    Failure Open(const WritablePath& path, std::uint32_t size);
    /// Writes what changed to the file and lets go of it.
    void Close();

    bool IsOpen() const { return file_.IsOpen(); }
    bool IsMapped() const { return !bytes_.empty(); }
    std::span<std::uint8_t> Bytes() const { return bytes_; }
    int Error() const { return error_; }

private:
    FileDescriptor file_;
    std::span<std::uint8_t> bytes_;
    int error_ = 0;
};
