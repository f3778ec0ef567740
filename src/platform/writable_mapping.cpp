/*
 * Maps a file as shared memory, growing it first where needed. Open begins with Close and the
 * destructor ends with it, so an object holds at most one mapping. A span that is not empty is the
 * sign that there is something to unmap.
 */
#include "platform/writable_mapping.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"

// The source's span is emptied, or both destructors would unmap the same bytes.
WritableFileMapping::WritableFileMapping(WritableFileMapping&& other) noexcept
    : file_(std::move(other.file_)), bytes_(std::exchange(other.bytes_, {})), error_(other.error_)
{
}

// The old mapping moves into `other` and lives until that is closed or destroyed.
WritableFileMapping& WritableFileMapping::operator=(WritableFileMapping&& other) noexcept
{
    std::swap(file_, other.file_);
    std::swap(bytes_, other.bytes_);
    std::swap(error_, other.error_);
    return *this;
}

WritableFileMapping::~WritableFileMapping()
{
    Close();
}

WritableFileMapping::Failure WritableFileMapping::Open(const WritablePath& path, std::uint32_t size)
{
    Close();
    file_ = FileDescriptor(open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!file_.IsOpen()) {
        error_ = errno;
        return error_ == ENOMEM ? Failure::OutOfMemory : Failure::Open;
    }
    struct stat status {};
    // Touching a mapped page beyond the end of the file raises SIGBUS, so the file grows first. A
    // longer file is not cut.
    if (fstat(file_.Number(), &status) != 0 ||
        (static_cast<std::uint64_t>(status.st_size) < size && ftruncate(file_.Number(), size) != 0)) {
        error_ = errno;
        return error_ == ENOMEM ? Failure::OutOfMemory : Failure::Map;
    }
    // The system refuses to map zero bytes, so the file is then open but not mapped.
    if (size == 0)
        return Failure::None;
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_.Number(), 0);
    if (start == MAP_FAILED) {
        error_ = errno;
        return error_ == ENOMEM ? Failure::OutOfMemory : Failure::Map;
    }
    bytes_ = {static_cast<std::uint8_t*>(start), size};
    return Failure::None;
}

void WritableFileMapping::Close()
{
    if (!bytes_.empty()) {
        msync(bytes_.data(), bytes_.size(), MS_SYNC);
        munmap(bytes_.data(), bytes_.size());
    }
    bytes_ = {};
    file_ = FileDescriptor();
}
