// A large file, read in place.
#pragma once

#include <string>

#include "platform/files.h"

class CMappedFile {
public:
    explicit CMappedFile(std::string path) : path_(std::move(path)) {}

    /// Empty when the file is missing, empty or cannot be mapped; `showErrors` then tells the player in a message box.
    ByteSpan Map(bool showErrors);
    /// `Map` may be called again afterwards.
    void Unmap() { mapping_ = {}; }

    /// Copies up to `length` bytes from `offset` into `destination`, never past the end of what is mapped; gives the
    /// number copied.
    std::size_t Read(std::size_t offset, std::size_t length, void* destination) const;

    /// Empty while unmapped.
    ByteSpan Data() const { return mapping_.Data(); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    FileMapping mapping_;
};
