// The particle library's file layer: handlers of storage, asked in order of priority, behind numbered descriptors.
//
// Every handler operation sets its `error` to 0 on success and to a system error number on failure. The layer's own
// calls leave their error in `errno`; a bad descriptor gives EBADF and the result 0 (false for `PsClose`).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

enum PsOpenFlag : std::uint32_t {
    kPsOpenRead = 0x1,
    kPsOpenWrite = 0x2,
    kPsOpenAppend = 0x4,
    kPsOpenTruncate = 0x8,
    kPsOpenExclusive = 0x10,
    kPsOpenCreate = 0x20,
    kPsOpenSequential = 0x100,
    kPsOpenRandomAccess = 0x200,
    kPsOpenTemporary = 0x400, ///< Deleted on close.
    kPsOpenText = 0x800,      ///< Line ends are not translated here; the flag is accepted for what it asks.
};

struct PsStat {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    bool isFolder = false;
};

class PsFileHandler {
public:
    virtual ~PsFileHandler() = default;

    virtual std::int32_t GetPriority() = 0;
    virtual std::int32_t Open(std::string_view path, std::uint32_t flags, std::uint32_t mode, int& error) = 0;
    virtual void Access(std::string_view path, std::uint32_t flags, int& error) = 0;
    virtual void Remove(std::string_view path, int& error) = 0;
    virtual void Stat(std::string_view path, PsStat& status, int& error) = 0;
    virtual void Close(std::int32_t handle, int& error) = 0;
    virtual std::int32_t Read(std::int32_t handle, void* buffer, std::int32_t count, int& error) = 0;
    virtual std::int32_t Write(std::int32_t handle, const void* buffer, std::int32_t count, int& error) = 0;
    virtual void Commit(std::int32_t handle, int& error) = 0;
    virtual bool Eof(std::int32_t handle, int& error) = 0;
    virtual std::int32_t Seek(std::int32_t handle, std::int32_t offset, int base, int& error) = 0;
    virtual std::int32_t Tell(std::int32_t handle, int& error) = 0;
};

/// The system's own files. Its failures give -1 from `Open`, 0 from `Read` and `Write`, true from `Eof` and 1 from
/// `Seek` and `Tell`.
class PsCrtFileHandler : public PsFileHandler {
public:
    static constexpr std::int32_t kPriority = -10000;
    static constexpr std::uint32_t kCreatedMode = 0x180; ///< Readable and writable by the owner.

    std::int32_t GetPriority() override { return kPriority; }
    std::int32_t Open(std::string_view path, std::uint32_t flags, std::uint32_t mode, int& error) override;
    void Access(std::string_view path, std::uint32_t flags, int& error) override;
    void Remove(std::string_view path, int& error) override;
    void Stat(std::string_view path, PsStat& status, int& error) override;
    void Close(std::int32_t handle, int& error) override;
    std::int32_t Read(std::int32_t handle, void* buffer, std::int32_t count, int& error) override;
    std::int32_t Write(std::int32_t handle, const void* buffer, std::int32_t count, int& error) override;
    void Commit(std::int32_t handle, int& error) override;
    bool Eof(std::int32_t handle, int& error) override;
    std::int32_t Seek(std::int32_t handle, std::int32_t offset, int base, int& error) override;
    std::int32_t Tell(std::int32_t handle, int& error) override;
};

/// The layer owns the handler from now on. It goes before the first handler of lower priority.
void PsRegisterFileHandler(std::unique_ptr<PsFileHandler> handler);
/// Closes the descriptors that use it and gives it back to the caller.
std::unique_ptr<PsFileHandler> PsUnregisterFileHandler(PsFileHandler* handler);
void PsRemoveAllFileHandlers();

/// -1 when no handler opens it; `errno` is then the last handler's error, or ENOENT when there is none.
std::int32_t PsOpen(std::string_view path, std::uint32_t flags, std::uint32_t mode = 0);
bool PsClose(std::int32_t descriptor);
std::int32_t PsRead(std::int32_t descriptor, void* buffer, std::int32_t count);
std::int32_t PsSeek(std::int32_t descriptor, std::int32_t offset, int base);
std::int32_t PsTell(std::int32_t descriptor);
