// The generated data folder, for tests.
#pragma once

#include "support/files/temp_folder.h"

/// Shared by all tests, so never write there. It has no slash at the end.
std::string SampleDataFolder();

/// A temporary folder that looks like the sample data and goes away with this object. It is cheap, because the .mul
/// and .idx files are links: `Detach` one before the code under test changes it in place.
class SampleFolderCopy {
public:
    SampleFolderCopy();

    const std::string& Path() const { return folder_.Path(); }
    std::string operator/(std::string_view name) const { return folder_ / name; }

    /// Replaces a link by a copy of its file.
    void Detach(std::string_view name) const;
    /// Replaces or adds a file. The writers of sample_data/formats/ are just as safe on a link.
    void Write(std::string_view name, ByteSpan content) const;
    void Write(std::string_view name, std::string_view text) const { Write(name, AsBytes(text)); }
    std::string Read(std::string_view name) const { return folder_.Read(name); }
    void Remove(std::string_view name) const;

private:
    TempFolder folder_;
};
