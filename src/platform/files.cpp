/*
 * Wraps the system's file calls so that failures come back as false or an empty optional. Opening,
 * deleting and renaming pass through small helpers that resolve the path, and WriteAll carries
 * every write. Descriptors close themselves at the end of their scope, and the two mapping classes
 * unmap their own memory. ScratchFileMapping also deletes its file.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace {

constexpr mode_t kUsualMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

FileDescriptor OpenFile(std::string_view path, int flags, mode_t mode = kUsualMode)
{
    // O_CLOEXEC keeps programs that this process starts from inheriting the descriptor. The mode
    // matters only with O_CREAT, and the process's umask still narrows it.
    return FileDescriptor(open(ResolvePath(path).c_str(), flags | O_CLOEXEC, mode));
}

bool WriteAll(const FileDescriptor& file, ByteSpan content)
{
    // One write may take only part: if 4 of 10 bytes go out, the next pass offers the other 6. An
    // interrupted write counts as 0 bytes and is tried again.
    while (file.IsOpen() && !content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content = content.subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return file.IsOpen();
}

bool Unlink(std::string_view path)
{
    return unlink(ResolvePath(path).c_str()) == 0;
}

bool Rename(std::string_view from, std::string_view to)
{
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

} // namespace

bool FileExists(std::string_view path)
{
    return GetFileSize(path).has_value();
}

bool FolderExists(std::string_view path)
{
    std::error_code error;
    return std::filesystem::is_directory(ResolvePath(path), error);
}

std::optional<std::uint64_t> GetFileSize(std::string_view path)
{
    struct stat status {};
    if (stat(ResolvePath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

std::vector<std::string> ListFolder(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, and so does a failed step,
    // which leaves the names found until then.
    for (std::filesystem::directory_iterator entry(ResolvePath(folder), error), end; entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

std::optional<Bytes> ReadWholeFile(std::string_view path)
{
    const std::optional<std::string> text = ReadTextFile(path);
    return text ? std::optional(Bytes(text->begin(), text->end())) : std::nullopt;
}

std::optional<std::string> ReadTextFile(std::string_view path)
{
    if (!FileExists(path))
        return std::nullopt;
    // A failed open needs no test of its own: reading from -1 fails with an error other than EINTR
    // and returns nothing.
    const FileDescriptor file = OpenFile(path, O_RDONLY);
    std::string text;
    char block[16384];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count > 0)
            text.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return text;
}

bool WritePlayerFile(const WritablePath& path, ByteSpan content, FileAccess access)
{
    MakeFolders(path.Folder());
    const std::string target = ResolvePath(path);
    const std::string beside = target + ".new";
    // A file left by an interrupted write would make O_EXCL refuse the new one.
    Unlink(beside);
    const FileDescriptor file =
        OpenFile(beside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kUsualMode);
    // The order matters: the data has to reach the disk before the rename, or a crash could leave
    // the target's name on incomplete content. Until the rename the target is untouched.
    if (WriteAll(file, content) && fdatasync(file.Number()) == 0 && Rename(beside, target))
        return true;
    Unlink(beside);
    return false;
}

bool AppendToFile(const WritablePath& path, ByteSpan content)
{
    return WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND), content);
}

bool WriteFileAt(const WritablePath& path, std::uint64_t offset, ByteSpan content)
{
    const FileDescriptor file = OpenFile(path, O_WRONLY | O_CREAT);
    // Seeking also fails when the file did not open, so nothing is written then.
    return lseek(file.Number(), static_cast<off_t>(offset), SEEK_SET) >= 0 && WriteAll(file, content);
}

bool MakeFolders(const WritablePath& folder)
{
    std::error_code error;
    std::filesystem::create_directories(ResolvePath(folder), error);
    // The error is tested, not the call's result, because that is false for a folder that already
    // exists.
    return !error;
}

bool RemoveFile(const WritablePath& path)
{
    return Unlink(path);
}

bool MakeFileWritable(const WritablePath& path)
{
    std::error_code error;
    std::filesystem::permissions(ResolvePath(path), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    return !error;
}

bool RenameFile(const WritablePath& from, const WritablePath& to)
{
    return Rename(from, to);
}

std::optional<FileMapping> FileMapping::Open(std::string_view path)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe, which the
    // check below then turns away.
    const FileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    FileMapping mapping;
    // mmap refuses a length of 0, so an empty file keeps the empty span. A mapping stays valid
    // after its descriptor is closed.
    if (const auto size = static_cast<std::size_t>(status.st_size); size > 0) {
        const void* start = mmap(nullptr, size, PROT_READ, MAP_SHARED, file.Number(), 0);
        if (start == MAP_FAILED)
            return std::nullopt;
        mapping.bytes_ = {static_cast<const std::uint8_t*>(start), size};
    }
    return mapping;
}

FileMapping::~FileMapping()
{
    if (!bytes_.empty())
        munmap(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size());
}

std::optional<ScratchFileMapping> ScratchFileMapping::Create(const WritablePath& path, std::size_t size,
                                                             ScratchFileFailure* failure)
{
    const auto fail = [failure](ScratchFileFailure::Step step, int error) {
        if (failure != nullptr)
            *failure = {step, error};
        return std::nullopt;
    };
    // Turned away before the unlink, so a size of 0 leaves an existing file alone.
    if (size == 0)
        return fail(ScratchFileFailure::Step::Size, EINVAL);
    Unlink(path);
    const FileDescriptor file = OpenFile(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, kOwnerOnlyMode);
    if (!file.IsOpen())
        return fail(ScratchFileFailure::Step::Make, errno);
    ScratchFileMapping mapping;
    mapping.path_ = path.Text(); // from here on, the destructor of `mapping` removes the file
    // posix_fallocate returns its error number and does not set errno.
    if (const int error = posix_fallocate(file.Number(), 0, static_cast<off_t>(size)); error != 0)
        return fail(ScratchFileFailure::Step::Size, error);
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.Number(), 0);
    if (start == MAP_FAILED)
        return fail(ScratchFileFailure::Step::Map, errno);
    mapping.bytes_ = {static_cast<std::uint8_t*>(start), size};
    return mapping;
}

ScratchFileMapping::~ScratchFileMapping()
{
    // The two members are tested apart, because a failure after the file was made leaves a path
    // without a mapping, and the file must still go.
    if (!bytes_.empty())
        munmap(bytes_.data(), bytes_.size());
    if (!path_.empty())
        Unlink(path_);
}
