/*
 * Finds each data file once at start and then hands out single records from it. The constructor
 * fills one row per file; after that ReadFixedRecord asks the patches first, reads files of the
 * data folder straight from their mapping, and sends those of the install folder through
 * ReadCached, which copies whole blocks into the cache. ReadRecord takes neither detour. Patches
 * count only once LoadPatches has run.
 */
#include "client3d/scene/data_files/data_files_3d.h"

#include <algorithm>
#include <cstring>

#include "base/report.h"
#include "base/text.h"
#include "data/client_paths.h"
#include "data/data_file_table.h"
#include "data/file_manager.h"
#include "data/mapped_data_files.h"
#include "settings/config_file.h"
#include "settings/config_text.h"
#include "settings/player_files.h"
#include "settings/value_forms.h"

namespace {

constexpr int kIndexGranularity = 4'096;
constexpr int kSkillsIndexGranularity = 256;
constexpr const char* kPatchFileName = "verdata.mul";
constexpr std::string_view kInstallKey = "HdUsage";
constexpr std::string_view kCacheSizeKey = "CacheSize";
constexpr std::string_view kPatchesKey = "UseVerData";

} // namespace

bool IsMaximumInstall(std::string_view hdUsage)
{
    return hdUsage.empty() || EqualsNoCase(hdUsage, "max");
}

OwnPath GetBlockCachePath(int instance)
{
    // The check has to come before the name is chosen: an instance of 2 would otherwise get
    // cache1.kr, the file of instance 1.
    if (instance != 0 && instance != 1)
        ReportFatal("CDHDCache::startup: currently no support for running >2 god clients.\n");
    return OwnPathOf(GetDataFilePath(instance == 0 ? "cache0.kr" : "cache1.kr"));
}

int GetCacheGranularity(DataFile file)
{
    if (GetDataFileInfo(file).recordSize != MulIndexEntry::kSize)
        return 1;
    return file == DataFile::SkillsIndex ? kSkillsIndexGranularity : kIndexGranularity;
}

// A maximum install asks for a cache of 0 megabytes, because Open then accepts no file from the
// install folder and ReadFixedRecord has nothing to send through the cache.
DataFiles3D::DataFiles3D(const DataFileOptions& options)
    : usePatches_(options.usePatches),
      cache_(options.maximumInstall ? 0 : options.cacheMegabytes, GetBlockCachePath(options.instance))
{
    // Row uses the enum value as an index into rows_, so the files must be opened in this order
    // and each call must add exactly one row.
    for (int number = 0; number < kDataFileCount; ++number)
        Open(static_cast<DataFile>(number), options.maximumInstall);
}

void DataFiles3D::Open(DataFile file, bool maximumInstall)
{
    const std::string name(GetDataFileInfo(file).name);
    const std::string clientPath = MakeClientPath(name);
    FileRow row;
    if (FileManager::openPath(clientPath, "rb") != nullptr) {
        row = {CMappedFile(clientPath), true, true};
    } else if (!maximumInstall && FileManager::openPath(MakeInstallPath(name), "rb") != nullptr) {
        row = {CMappedFile(MakeInstallPath(name)), true, false};
    } else if (IsRequired(file)) {
        if (maximumInstall)
            ReportRequiredDataFileMissing(name, clientPath);
        ReportFatal("The game file '%s' could not be read from the game's folder or from the CD. Please insert the "
                    "game's CD and try again. If the problem persists, install the game again, or write to "
                    "support@kestral-online.example for help.\n",
                    name.c_str());
    }
    if (row.present)
        row.file.Map(IsRequired(file));
    // An absent optional file still gets its row, with present false; leaving it out would shift
    // the rows of all later files.
    rows_.push_back(std::move(row));
}

void DataFiles3D::LoadPatches()
{
    // Once patches are loaded a further call does nothing, so the groups are not put into the
    // tables a second time.
    if (usePatches_ && !patches_ && FileExists(GetDataFilePath(kPatchFileName)))
        patches_.emplace(GetDataFilePath(kPatchFileName));
}

MulRecord DataFiles3D::ReadRecord(DataFile index, DataFile data, int number)
{
    if (!IsPresent(index) || !IsPresent(data) || number < 0)
        return {};
    const std::int64_t size = GetDataFileInfo(index).recordSize;
    return ReadIndexedRecord(SliceMappedFile(Row(index).file.Data(), number * size, size), Row(data).file.Data());
}

ByteSpan DataFiles3D::ReadFixedRecord(DataFile file, std::uint32_t number)
{
    // A patch wins even when the data file itself is absent. An empty patch is returned as it is
    // and does not fall through to the file.
    if (patches_)
        if (const auto patch = patches_->Find(file, static_cast<int>(number)))
            return *patch;
    if (!IsPresent(file))
        return {};
    const std::int64_t size = GetDataFileInfo(file).recordSize;
    const ByteSpan mapped = Row(file).file.Data();
    if (Row(file).hardDisk || !cache_.IsReady() || size <= 0)
        return SliceMappedFile(mapped, number * size, size);
    // A record that starts past the end must stop here: ReadCached fills the missing part of a
    // block with zeros and would return a record that does not exist.
    if (static_cast<std::int64_t>(number) * size >= std::ssize(mapped))
        return {};
    return ReadCached(file, number, size, mapped);
}

// Works on the block that holds the record. With 4096 records to a block and records of 10 bytes,
// record 5000 lies in block 4096, at byte 904 * 10 = 9040 of it. The returned span points into the
// cache, so it holds only until a later Allocate reuses the room.
ByteSpan DataFiles3D::ReadCached(DataFile file, std::uint32_t number, std::int64_t size, ByteSpan mapped)
{
    const auto granularity = static_cast<std::uint32_t>(GetCacheGranularity(file));
    const auto block = static_cast<int>(number - number % granularity);
    const auto within = static_cast<std::size_t>((static_cast<std::int64_t>(number) - block) * size);
    if (const auto cached = cache_.Find(file, block))
        return ByteSpan(*cached).subspan(within, static_cast<std::size_t>(size));

    const std::int64_t blockBytes = granularity * size;
    const auto room = cache_.Allocate(file, block, static_cast<int>(blockBytes));
    // A block the cache cannot take is no failure; the single record is read from the mapping
    // instead.
    if (!room)
        return SliceMappedFile(mapped, number * size, size);
    // Only what lies inside the file is copied; the rest of a last, short block reads as zeros.
    const std::size_t inside = Row(file).file.Read(static_cast<std::size_t>(block * size), room->size(), room->data());
    std::fill(room->begin() + static_cast<std::ptrdiff_t>(inside), room->end(), std::uint8_t{0});
    return ByteSpan(*room).subspan(within, static_cast<std::size_t>(size));
}

// Rounds the number as ReadCached does, since blocks are stored under their first record: with 256
// to a block, record 300 drops block 256. Files of the data folder are never cached.
void DataFiles3D::DropCached(DataFile file, int number)
{
    if (!IsPresent(file) || Row(file).hardDisk)
        return;
    cache_.Drop(file, number - number % GetCacheGranularity(file));
}

bool DataFiles3D::WriteRecord(DataFile index, DataFile data, int number, const MulRecord& record)
{
    if (number < 0)
        return false;
    DropCached(data, number);
    if (!IsPresent(index) || !IsPresent(data) || !Row(index).hardDisk || !Row(data).hardDisk)
        return false;
    DropCached(index, number);
    return WriteIndexedRecord(Row(index).file, Row(data).file, GetDataFileInfo(index).recordSize, number, record);
}

std::unique_ptr<DataFiles3D> OpenDataFiles3D(const DataFileOptions& options)
{
    return std::make_unique<DataFiles3D>(options);
}

// Starts from the defaults of DataFileOptions, so a key that does not occur in the text keeps its
// default; unknown keys are passed over.
DataFileOptions ReadDataFileOptions(std::string_view settingsText, int instance)
{
    DataFileOptions options{.instance = instance};
    for (const TextLine& line : SplitTextLines(settingsText)) {
        const ConfigLine config = SplitConfigLine(line);
        std::string_view value = config.value;
        const std::string_view word = TakeToken(value, " ");
        if (EqualsNoCase(config.key, kInstallKey))
            options.maximumInstall = IsMaximumInstall(word);
        else if (EqualsNoCase(config.key, kCacheSizeKey))
            options.cacheMegabytes = LeadingNumber(word);
        else if (EqualsNoCase(config.key, kPatchesKey))
            options.usePatches = SaysOn(word);
    }
    return options;
}

std::unique_ptr<DataFileStore> OpenDataFilesFromSettings(int instance)
{
    const std::string text = ReadTextFile(GetSharedFilePath(kConfigFileName)).value_or("");
    return OpenDataFiles3D(ReadDataFileOptions(text, instance));
}
