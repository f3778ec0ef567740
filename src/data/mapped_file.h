// A large file, read in place.
#pragma once

#include <memory>
#include <string>

#include "base/byte_reader.h"

class FileMapping;

class CMappedFile {
public:
    explicit CMappedFile(std::string path);
    CMappedFile(CMappedFile&&) noexcept;
    ~CMappedFile();

    /// Empty when the file is missing, empty or cannot be mapped; `showErrors` then tells the player in a message box.
    ByteSpan Map(bool showErrors);
    /// `Map` may be called again afterwards.
    void Unmap();

    /// Empty while unmapped.
    ByteSpan Data() const { return data_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<FileMapping> mapping_;
    ByteSpan data_;
};
