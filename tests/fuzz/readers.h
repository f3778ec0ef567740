// The file fuzzer's table: every reader of outside bytes but the packet handlers, and how to make it do its work.
#pragma once

#include <functional>

#include "fuzz/fuzzed_client.h"

struct FileSeed {
    std::uint32_t number = 0;
    Bytes content;
};

/// It runs in a client that is logged in, and leaves the folder as it found it.
struct Reader {
    std::string name;
    /// The number is a place in a large file, or whatever else the reader needs besides the bytes.
    std::function<void(std::uint32_t number, ByteSpan content)> read;
    std::vector<FileSeed> seeds;
};

/// Those that take their bytes from memory, where the sanitizer sees a read one byte too far.
std::vector<Reader> MakeRecordReaders();
/// The particle files of the 3D program, built and run in memory.
Reader MakeParticleReader();
/// The 3D program's window layouts, built into windows.
Reader MakeInterfaceDefinitionReader();
/// The readers of the 3D program's own files: pictures, atlas plans, the patch file, the block cache and its desktop.
std::vector<Reader> MakeReaders3D(const SampleFolderCopy& folder);
/// Those that open a file in the player's folder. Make them before the program maps its files.
std::vector<Reader> MakeFileReaders(const SampleFolderCopy& folder);
