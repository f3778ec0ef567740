/*
 * Wraps the POSIX file calls so that each outcome arrives in `error` instead of being left in
 * errno. Calls that take a path resolve it first; calls on a descriptor pass the number straight
 * on. The system calls whose result counts go through one helper, which turns a negative result
 * into the error number. Nothing is remembered between calls, so a descriptor belongs to the
 * caller until it is closed.
 */
#include "platform/low_level_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"

namespace {

int OpenFlags(const LowLevelOpenMode& mode)
{
    // The access modes are alternatives, not bits to combine, so exactly one is chosen; with
    // neither read nor write it is read-only.
    int flags = mode.read && mode.write ? O_RDWR : mode.write ? O_WRONLY : O_RDONLY;
    if (mode.append)
        flags |= O_APPEND;
    if (mode.truncate)
        flags |= O_TRUNC;
    if (mode.exclusive)
        flags |= O_EXCL;
    if (mode.create)
        flags |= O_CREAT;
    return flags | O_CLOEXEC;
}

// The system call runs as the argument, so errno is read right after it, before temporaries such
// as the resolved path are destroyed and could change it.
template <class Result>
Result Checked(Result result, int& error)
{
    error = result < 0 ? errno : 0;
    return result;
}

} // namespace

int LowLevelOpen(std::string_view path, const LowLevelOpenMode& mode, unsigned permissions, int& error)
{
    const std::string resolved = ResolvePath(path);
    const int descriptor = Checked(::open(resolved.c_str(), OpenFlags(mode), static_cast<mode_t>(permissions)), error);
    if (descriptor < 0)
        return -1;
    // The results of the hints are dropped: a refused hint leaves the file open and `error` at 0.
    if (mode.sequential)
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (mode.randomAccess)
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_RANDOM);
    if (mode.deleteOnClose)
        ::unlink(resolved.c_str());
    return descriptor;
}

void LowLevelAccess(std::string_view path, const LowLevelOpenMode& mode, int& error)
{
    const int wanted = (mode.read ? R_OK : 0) | (mode.write ? W_OK : 0);
    Checked(::access(ResolvePath(path).c_str(), wanted == 0 ? F_OK : wanted), error);
}

void LowLevelRemove(std::string_view path, int& error)
{
    Checked(::unlink(ResolvePath(path).c_str()), error);
}

void LowLevelStat(std::string_view path, LowLevelFileStatus& status, int& error)
{
    struct stat found {};
    if (Checked(::stat(ResolvePath(path).c_str(), &found), error) < 0)
        return;
    status.size = static_cast<std::uint64_t>(found.st_size);
    status.modifiedSeconds = found.st_mtime;
    status.isFolder = S_ISDIR(found.st_mode);
}

void LowLevelClose(int descriptor, int& error)
{
    Checked(::close(descriptor), error);
}

std::int64_t LowLevelRead(int descriptor, void* buffer, std::uint32_t count, int& error)
{
    return Checked(static_cast<std::int64_t>(::read(descriptor, buffer, count)), error);
}

std::int64_t LowLevelWrite(int descriptor, const void* buffer, std::uint32_t count, int& error)
{
    return Checked(static_cast<std::int64_t>(::write(descriptor, buffer, count)), error);
}

void LowLevelCommit(int descriptor, int& error)
{
    Checked(::fsync(descriptor), error);
}

bool LowLevelAtEnd(int descriptor, int& error)
{
    struct stat found {};
    // Seeking by 0 tells the position without moving it. Position 10 of 10 bytes counts as the
    // end, and so does 0 in an empty file. A pipe cannot seek: the first call fails, the second is
    // skipped and the seek's error stays.
    const off_t at = Checked(::lseek(descriptor, 0, SEEK_CUR), error);
    if (at < 0 || Checked(::fstat(descriptor, &found), error) < 0)
        return false;
    return at >= found.st_size;
}

std::int64_t LowLevelSeek(int descriptor, std::int64_t offset, int base, int& error)
{
    static constexpr int kBases[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // Checked first, because `base` is the index into the table.
    if (base < 0 || base > 2) {
        error = EINVAL;
        return -1;
    }
    return Checked(static_cast<std::int64_t>(::lseek(descriptor, offset, kBases[base])), error);
}

std::int64_t LowLevelTell(int descriptor, int& error)
{
    return LowLevelSeek(descriptor, 0, 1, error);
}
