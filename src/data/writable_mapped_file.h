// The data-file cache's own file: made anew at a size fixed when it is constructed, mapped for reading and writing
// while it is open, and gone from the disk again once it is closed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/files.h"
#include "platform/paths.h"

class CWritableMappedFile {
public:
    /// Opens nothing yet.
    CWritableMappedFile(WritablePath path, std::uint32_t size) : path_(std::move(path)), size_(size) {}

    /// The `GetSize` mapped bytes, all zero, of a file made anew: whatever had the name before is removed. Null when
    /// the file cannot be made or take its size, which an "MMF Error" box tells. Running out of memory, or a
    /// mapping the system refuses, ends the program as out of memory.
    std::uint8_t* Open();
    /// Lets go of the mapping and removes the file; also after a failed `Open`, and when it never opened.
    void Close() { mapping_.reset(); }

    std::uint32_t GetSize() const { return size_; }

private:
    WritablePath path_;
    std::uint32_t size_;
    std::optional<ScratchFileMapping> mapping_;
};
