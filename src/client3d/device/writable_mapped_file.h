// A file of the data-file cache, mapped for writing at a size fixed when it is made, and bounded reads of a
// read-only mapped file.
#pragma once

#include <cstdint>
#include <string>

#include "data/mapped_file.h"
#include "platform/paths.h"
#include "platform/writable_mapping.h"

class CWritableMappedFile {
public:
    CWritableMappedFile(WritablePath path, std::uint32_t size) : path_(std::move(path)), size_(size) {}

    /// The mapped bytes, the file made or grown to the size; null when it cannot be opened or mapped, which an
    /// "MMF Error" box tells. Running out of memory is fatal.
    std::uint8_t* Open();
    /// Writes back and closes; also after a failed mapping.
    void Close();

    std::uint32_t GetSize() const { return size_; }
    const std::string& GetPath() const { return path_.Text(); }
    std::uint8_t* GetBase() const { return mapping_.IsMapped() ? mapping_.Bytes().data() : nullptr; }

private:
    WritablePath path_;
    std::uint32_t size_;
    WritableFileMapping mapping_;
};

/// Copies up to `length` bytes from the offset of the mapped file into `destination`, never reading past its end;
/// gives the number copied.
std::size_t ReadMappedFile(const CMappedFile& file, std::size_t offset, std::size_t length, void* destination);
