// The system's own calls on numbered file descriptors, for code that keeps a table of open files of its own.
//
// Every call gives the system's error number in `error`, 0 on success. Paths go through `ResolvePath`.
#pragma once

#include <cstdint>
#include <string_view>

struct LowLevelOpenMode {
    bool read = true;
    bool write = false;
    bool append = false;
    bool truncate = false;
    bool exclusive = false;
    bool create = false;
    bool sequential = false;    ///< A hint: the file is read from start to end.
    bool randomAccess = false;  ///< A hint: the file is read here and there.
    bool deleteOnClose = false; ///< The name goes at once; the file goes with its last descriptor.
};

struct LowLevelFileStatus {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    bool isFolder = false;
};

/// -1 on failure. `permissions` are those of a file that is created.
int LowLevelOpen(std::string_view path, const LowLevelOpenMode& mode, unsigned permissions, int& error);
/// Whether the file exists and allows what `mode` asks to do with it.
void LowLevelAccess(std::string_view path, const LowLevelOpenMode& mode, int& error);
void LowLevelRemove(std::string_view path, int& error);
void LowLevelStat(std::string_view path, LowLevelFileStatus& status, int& error);
void LowLevelClose(int descriptor, int& error);
/// -1 on failure.
std::int64_t LowLevelRead(int descriptor, void* buffer, std::uint32_t count, int& error);
std::int64_t LowLevelWrite(int descriptor, const void* buffer, std::uint32_t count, int& error);
/// Waits until what was written is on the disk.
void LowLevelCommit(int descriptor, int& error);
/// Whether the position stands at or past the end; false on failure.
bool LowLevelAtEnd(int descriptor, int& error);
/// `base` as in C: 0 the start, 1 the current position, 2 the end. -1 on failure.
std::int64_t LowLevelSeek(int descriptor, std::int64_t offset, int base, int& error);
std::int64_t LowLevelTell(int descriptor, int& error);
