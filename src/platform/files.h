// Reading and writing files. Every path goes through `ResolvePath`; a function that changes a file or a folder takes
// a `WritablePath`, which says where the path came from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/byte_reader.h"
#include "platform/paths.h"

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
/// Nothing when it is not a regular file.
std::optional<std::uint64_t> GetFileSize(std::string_view path);
/// The names in the folder, sorted; none when it cannot be read.
std::vector<std::string> ListFolder(std::string_view folder);

std::optional<Bytes> ReadWholeFile(std::string_view path);
/// The same bytes as a string: line ends are left as they are.
std::optional<std::string> ReadTextFile(std::string_view path);

enum class FileAccess {
    Usual,
    OwnerOnly, ///< For a file that may hold a password.
};

/// The one way to write a player's file. It makes the folders, writes beside the file and renames, so that a failure
/// or a crash leaves the old file whole.
[[nodiscard]] bool WritePlayerFile(const WritablePath& path, ByteSpan content, FileAccess access = FileAccess::Usual);

/// For logs. Makes the file when there is none.
[[nodiscard]] bool AppendToFile(const WritablePath& path, ByteSpan content);

/// Changes part of a file in place, growing it when needed; a gap reads as zeros and takes no room on disk.
/// Makes the file when there is none.
[[nodiscard]] bool WriteFileAt(const WritablePath& path, std::uint64_t offset, ByteSpan content);

bool MakeFolders(const WritablePath& folder);
bool RemoveFile(const WritablePath& path);
/// Lets the owner write to the file, as far as the owner may change that.
bool MakeFileWritable(const WritablePath& path);
/// Replaces the target, in one step, when there is one.
bool RenameFile(const WritablePath& from, const WritablePath& to);

/// A file mapped read-only. Writes to the file show in it, as far as it reached when it was mapped.
class FileMapping {
public:
    /// Nothing when the file cannot be opened. An empty file maps to no bytes.
    static std::optional<FileMapping> Open(std::string_view path);

    FileMapping() = default;
    FileMapping(FileMapping&& other) noexcept { std::swap(bytes_, other.bytes_); }
    FileMapping& operator=(FileMapping&& other) noexcept
    {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~FileMapping();

    ByteSpan Data() const { return bytes_; }

private:
    ByteSpan bytes_;
};

/// Why a scratch file could not be had: the step that failed and the system's error number.
struct ScratchFileFailure {
    enum class Step : std::uint8_t {
        Make, ///< The file could not be made.
        Size, ///< The file could not take its size on the disk.
        Map,  ///< The file could not be mapped.
    };
    Step step = Step::Make;
    int error = 0;
};

/// A new file of a fixed size, mapped for reading and writing, for scratch data that lives as long as the program.
/// Whatever had the name is removed first, and the file is made anew, owner-only, never through a link that stands
/// in its way. Its room is taken on the disk when it is made, so that a full disk is told then and not when a page
/// of the mapping is first written.
class ScratchFileMapping {
public:
    /// Nothing when the file cannot be made or mapped; `failure`, when given, then says why. The file is removed
    /// again when the mapping ends, and at once when it fails.
    static std::optional<ScratchFileMapping> Create(const WritablePath& path, std::size_t size,
                                                    ScratchFileFailure* failure = nullptr);

    ScratchFileMapping() = default;
    ScratchFileMapping(ScratchFileMapping&& other) noexcept { Swap(other); }
    ScratchFileMapping& operator=(ScratchFileMapping&& other) noexcept
    {
        Swap(other);
        return *this;
    }
    ~ScratchFileMapping();

    std::span<std::uint8_t> Data() const { return bytes_; }

private:
    void Swap(ScratchFileMapping& other) noexcept
    {
        std::swap(bytes_, other.bytes_);
        std::swap(path_, other.path_);
    }

    std::span<std::uint8_t> bytes_;
    std::string path_;
};
