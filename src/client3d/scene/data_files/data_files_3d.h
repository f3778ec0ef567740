// The data files as `kretd` keeps them. In a maximum install every file lies in the client's data folder and is
// mapped whole. Otherwise a file is looked for there first and then in the install folder, and the fixed-size
// records of the install folder's files come through a block cache. The patch file, when it is used, stands in for
// single fixed-size records and replaces groups of the tile data, animation data and hues.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client3d/scene/data_files/block_cache.h"
#include "client3d/scene/data_files/patch_file.h"
#include "data/mapped_file.h"

struct DataFileOptions {
    bool maximumInstall = true;
    /// The block cache's size in megabytes; without one the install folder's files are read where they are mapped.
    int cacheMegabytes = 0;
    bool usePatches = false;
    /// Which of the programs running on this machine we are, 0 or 1: each has its own cache file.
    int instance = 0;
};

/// `HdUsage`: "max" in any case, or nothing at all.
bool IsMaximumInstall(std::string_view hdUsage);

/// The cache file of the instance, in the data folder. A third program on the machine is fatal.
OwnPath GetBlockCachePath(int instance);

/// How many records of the file the cache copies at a time.
int GetCacheGranularity(DataFile file);

class DataFiles3D : public DataFileStore {
public:
    /// A missing required file is fatal; a missing optional one is absent.
    explicit DataFiles3D(const DataFileOptions& options);

    /// Reads the patch file, when patches are used and it exists. The tables whose groups it replaces must be
    /// loaded already, or they would read their files over the patches.
    void LoadPatches();

    bool IsPresent(DataFile file) const override { return Row(file).present; }
    /// Read where the files are mapped, never through the cache or the patches.
    MulRecord ReadRecord(DataFile index, DataFile data, int number) override;
    ByteSpan ReadFixedRecord(DataFile file, std::uint32_t number) override;
    /// Only files of the data folder are written.
    bool WriteRecord(DataFile index, DataFile data, int number, const MulRecord& record) override;

    bool IsInDataFolder(DataFile file) const { return Row(file).hardDisk; }
    const BlockCache& Cache() const { return cache_; }

private:
    struct FileRow {
        CMappedFile file{""};
        bool present = false;
        bool hardDisk = false;
    };

    const FileRow& Row(DataFile file) const { return rows_[static_cast<std::size_t>(file)]; }
    FileRow& Row(DataFile file) { return rows_[static_cast<std::size_t>(file)]; }
    void Open(DataFile file, bool maximumInstall);
    ByteSpan ReadCached(DataFile file, std::uint32_t number, std::int64_t size, ByteSpan mapped);
    void DropCached(DataFile file, int number);

    bool usePatches_;
    BlockCache cache_;
    std::vector<FileRow> rows_;
    std::optional<PatchFile> patches_;
};

std::unique_ptr<DataFiles3D> OpenDataFiles3D(const DataFileOptions& options);

/// What the text of the settings file asks of the data files: `HdUsage`, `CacheSize` and `UseVerData`, the last line
/// of each key counting. The data files open before the settings are read, so their keys are read here on their own.
DataFileOptions ReadDataFileOptions(std::string_view settingsText, int instance);
/// The data files of the program that is `instance` on this machine, as the settings file in the data folder asks for
/// them. Call `LoadPatches` once the tables are loaded.
std::unique_ptr<DataFileStore> OpenDataFilesFromSettings(int instance);
