/*
 * Gives out small integer descriptors for files that a list of handlers opens. PsOpen tries the
 * handlers from the highest priority down until one reports no error, then records that handler
 * and its own handle in a table entry; the other calls look the entry up and forward to it.
 * Handlers report through an error argument, which the descriptor calls copy to errno, as 0 on
 * success. The list owns the handlers and the table only points at them, so unregistering one
 * first closes its open files.
 */
#include "particles/ps_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "platform/low_level_file.h"

namespace {

// A null handler marks a free entry, and that is what Find tests.
struct Descriptor {
    PsFileHandler* handler = nullptr;
    std::int32_t handle = -1; ///< For a free entry, the next free entry.
};

struct FileLayer {
    std::vector<std::unique_ptr<PsFileHandler>> handlers; ///< Highest priority first.
    std::vector<Descriptor> descriptors;
    // The entry freed last, or -1 when none is free.
    std::int32_t freeHead = -1;
};

FileLayer& Layer()
{
    static FileLayer layer;
    return layer;
}

LowLevelOpenMode ModeOf(std::uint32_t flags)
{
    LowLevelOpenMode mode;
    // Without the write flag a file is opened for reading even if the read flag is absent, so
    // flags of 0 mean read only.
    mode.read = (flags & kPsOpenRead) != 0 || (flags & kPsOpenWrite) == 0;
    mode.write = (flags & kPsOpenWrite) != 0;
    mode.append = (flags & kPsOpenAppend) != 0;
    mode.truncate = (flags & kPsOpenTruncate) != 0;
    mode.exclusive = (flags & kPsOpenExclusive) != 0;
    mode.create = (flags & kPsOpenCreate) != 0;
    mode.sequential = (flags & kPsOpenSequential) != 0;
    mode.randomAccess = (flags & kPsOpenRandomAccess) != 0;
    mode.deleteOnClose = (flags & kPsOpenTemporary) != 0;
    return mode;
}

Descriptor* Find(std::int32_t descriptor)
{
    FileLayer& layer = Layer();
    if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= layer.descriptors.size() ||
        layer.descriptors[static_cast<std::size_t>(descriptor)].handler == nullptr) {
        errno = EBADF;
        return nullptr;
    }
    // Points into the table, so it holds only until an open makes the table grow.
    return &layer.descriptors[static_cast<std::size_t>(descriptor)];
}

void Free(std::int32_t descriptor)
{
    FileLayer& layer = Layer();
    // The free list runs through the table itself. Freeing 2 and then 0 leaves 2 holding -1, 0
    // holding 2 and the head at 0, so the next opens get 0, then 2.
    layer.descriptors[static_cast<std::size_t>(descriptor)] = {nullptr, layer.freeHead};
    layer.freeHead = descriptor;
}

std::int32_t Narrow(std::int64_t value)
{
    // A negative result becomes 0, so a failure has to be told by the error and not by the count.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SetErrno(std::int32_t result, int error)
{
    errno = error;
    return result;
}

} // namespace

std::int32_t PsCrtFileHandler::Open(std::string_view path, std::uint32_t flags, std::uint32_t mode, int& error)
{
    (void)mode; // Created files are always readable and writable by their owner.
    return LowLevelOpen(path, ModeOf(flags), kCreatedMode, error);
}

void PsCrtFileHandler::Access(std::string_view path, std::uint32_t flags, int& error)
{
    LowLevelAccess(path, ModeOf(flags), error);
}

void PsCrtFileHandler::Remove(std::string_view path, int& error)
{
    LowLevelRemove(path, error);
}

void PsCrtFileHandler::Stat(std::string_view path, PsStat& status, int& error)
{
    LowLevelFileStatus found;
    LowLevelStat(path, found, error);
    status = {found.size, found.modifiedSeconds, found.isFolder};
}

void PsCrtFileHandler::Close(std::int32_t handle, int& error)
{
    LowLevelClose(handle, error);
}

std::int32_t PsCrtFileHandler::Read(std::int32_t handle, void* buffer, std::int32_t count, int& error)
{
    // Refused before the cast below, which would turn -1 into a request for 4294967295 bytes.
    if (count < 0) {
        error = EINVAL;
        return 0;
    }
    return Narrow(LowLevelRead(handle, buffer, static_cast<std::uint32_t>(count), error));
}

std::int32_t PsCrtFileHandler::Write(std::int32_t handle, const void* buffer, std::int32_t count, int& error)
{
    if (count < 0) {
        error = EINVAL;
        return 0;
    }
    return Narrow(LowLevelWrite(handle, buffer, static_cast<std::uint32_t>(count), error));
}

void PsCrtFileHandler::Commit(std::int32_t handle, int& error)
{
    LowLevelCommit(handle, error);
}

bool PsCrtFileHandler::Eof(std::int32_t handle, int& error)
{
    const bool atEnd = LowLevelAtEnd(handle, error);
    // An error counts as the end, so a loop that reads until Eof stops on a failing file.
    return atEnd || error != 0;
}

std::int32_t PsCrtFileHandler::Seek(std::int32_t handle, std::int32_t offset, int base, int& error)
{
    const std::int64_t at = LowLevelSeek(handle, offset, base, error);
    // Positions are 32 bits wide here, so one past 2147483647 is reported as an overflow instead
    // of being cut short.
    if (at > std::numeric_limits<std::int32_t>::max())
        error = EOVERFLOW;
    // A failed seek gives 1, which is also a possible position; `error` is what tells them apart.
    return error != 0 ? 1 : static_cast<std::int32_t>(at);
}

std::int32_t PsCrtFileHandler::Tell(std::int32_t handle, int& error)
{
    // A move of 0 from the current position, so it shares the range check and failure value of
    // Seek.
    return Seek(handle, 0, 1, error);
}

void PsRegisterFileHandler(std::unique_ptr<PsFileHandler> handler)
{
    auto& handlers = Layer().handlers;
    const std::int32_t priority = handler->GetPriority();
    // Inserting before the first lower priority keeps equals in order of registration: a new 3 in
    // 5, 3, 1 goes between 3 and 1.
    const auto before = std::find_if(handlers.begin(), handlers.end(),
                                     [priority](const auto& other) { return other->GetPriority() < priority; });
    handlers.insert(before, std::move(handler));
}

std::unique_ptr<PsFileHandler> PsUnregisterFileHandler(PsFileHandler* handler)
{
    FileLayer& layer = Layer();
    // Done while the handler is still alive, since these entries would otherwise keep a pointer to
    // it. Errors from closing are dropped, and the descriptors become free for reuse.
    for (std::size_t i = 0; i < layer.descriptors.size(); ++i) {
        if (layer.descriptors[i].handler == handler) {
            int error = 0;
            handler->Close(layer.descriptors[i].handle, error);
            Free(static_cast<std::int32_t>(i));
        }
    }
    const auto found = std::find_if(layer.handlers.begin(), layer.handlers.end(),
                                    [handler](const auto& owned) { return owned.get() == handler; });
    if (found == layer.handlers.end())
        return nullptr;
    // Ownership passes to the caller; letting the result go destroys the handler, as
    // PsRemoveAllFileHandlers does.
    std::unique_ptr<PsFileHandler> released = std::move(*found);
    layer.handlers.erase(found);
    return released;
}

void PsRemoveAllFileHandlers()
{
    while (!Layer().handlers.empty())
        PsUnregisterFileHandler(Layer().handlers.back().get());
}

std::int32_t PsOpen(std::string_view path, std::uint32_t flags, std::uint32_t mode)
{
    FileLayer& layer = Layer();
    // The answer when no handler is registered; otherwise the last handler's error is reported. A
    // handler must set this to 0 on success, or its file is passed over.
    int error = ENOENT;
    for (const auto& handler : layer.handlers) {
        const std::int32_t handle = handler->Open(path, flags, mode, error);
        if (error != 0)
            continue;
        std::int32_t descriptor = layer.freeHead;
        if (descriptor >= 0) {
            // The next free entry is read out here, before the assignment below overwrites the
            // field that holds it.
            layer.freeHead = layer.descriptors[static_cast<std::size_t>(descriptor)].handle;
        } else {
            descriptor = static_cast<std::int32_t>(layer.descriptors.size());
            layer.descriptors.emplace_back();
        }
        layer.descriptors[static_cast<std::size_t>(descriptor)] = {handler.get(), handle};
        return SetErrno(descriptor, 0);
    }
    return SetErrno(-1, error);
}

bool PsClose(std::int32_t descriptor)
{
    Descriptor* entry = Find(descriptor);
    if (entry == nullptr)
        return false;
    int error = 0;
    entry->handler->Close(entry->handle, error);
    // The entry is freed even when the handler failed: the handle is gone either way.
    Free(descriptor);
    return SetErrno(error == 0 ? 1 : 0, error) != 0;
}

std::int32_t PsRead(std::int32_t descriptor, void* buffer, std::int32_t count)
{
    Descriptor* entry = Find(descriptor);
    if (entry == nullptr)
        return 0;
    int error = 0;
    const std::int32_t read = entry->handler->Read(entry->handle, buffer, count, error);
    // A count of 0 can mean the end of the file or a failure; errno, set to 0 on success,
    // separates the two.
    return SetErrno(read, error);
}

std::int32_t PsSeek(std::int32_t descriptor, std::int32_t offset, int base)
{
    Descriptor* entry = Find(descriptor);
    // An unknown descriptor gives 0, like a seek to the beginning, with EBADF left in errno by
    // Find.
    if (entry == nullptr)
        return 0;
    int error = 0;
    const std::int32_t at = entry->handler->Seek(entry->handle, offset, base, error);
    return SetErrno(at, error);
}

std::int32_t PsTell(std::int32_t descriptor)
{
    Descriptor* entry = Find(descriptor);
    if (entry == nullptr)
        return 0;
    int error = 0;
    const std::int32_t at = entry->handler->Tell(entry->handle, error);
    return SetErrno(at, error);
}
