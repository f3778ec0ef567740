/*
 * Maps the data files once when the store is made, then serves records as spans into those
 * mappings instead of copies. A record of varying length takes two steps: a fixed-size index entry
 * gives offset, length and an extra value, and the data file is sliced with them. Writing goes the
 * other way, bytes first and entry second, and then maps both files again. Spans taken from those
 * two files before a write are therefore dead after it.
 */
#include "data/mapped_data_files.h"

#include <limits>

#include "base/byte_writer.h"
#include "base/report.h"
#include "base/text.h"
#include "data/data_file_reports.h"
#include "data/data_file_table.h"
#include "data/file_manager.h"
#include "data/mapped_file.h"

namespace {

/// More than the largest map has blocks. A server's wild number must not grow an index to gigabytes.
constexpr int kMaxWrittenRecords = 0x100000;

void Put(ByteWriter& writer, const MulIndexEntry& entry)
{
    writer.U32(entry.offset).U32(entry.length).U32(entry.extra);
}

/// An index that ends before the entry is first filled up with empty ones.
bool WriteIndexEntry(const CMappedFile& index, int number, const MulIndexEntry& entry)
{
    // Filling starts where the index ends. With ten entries (120 bytes) and number 12, `first` is
    // 10: two empty entries and the new one, 36 bytes, go to offset 120 in a single write.
    const int first = std::min(number, static_cast<int>(index.Data().size() / MulIndexEntry::kSize));
    ByteWriter entries;
    for (int gap = first; gap < number; ++gap)
        Put(entries, {});
    Put(entries, entry);
    return WriteFileAt(OwnPathOf(index.Path()), static_cast<std::uint64_t>(first) * MulIndexEntry::kSize,
                       entries.Data());
}

/// Overwrites the old record when the new one fits there, else appends. Gives the offset.
std::optional<std::int32_t> WriteData(const CMappedFile& file, const MulRecord& old, ByteSpan bytes)
{
    // The old bytes are a span into this same mapping, so the distance between the pointers is the
    // record's offset in the file.
    const auto offset =
        bytes.size() <= old.data.size() ? old.data.data() - file.Data().data() : GetFileSize(file.Path());
    // Index entries keep offsets as signed 32-bit numbers, so a record must end by 2147483647.
    // This is tested before anything is written.
    constexpr std::uint64_t kMaxEnd = std::numeric_limits<std::int32_t>::max();
    if (!offset || *offset + bytes.size() > kMaxEnd || !WriteFileAt(OwnPathOf(file.Path()), *offset, bytes))
        return std::nullopt;
    return static_cast<std::int32_t>(*offset);
}

class MappedDataFiles : public DataFileStore {
public:
    MappedDataFiles()
    {
        // Files are opened in the order of their numbers, because a row's place in `rows_` is its
        // file's number.
        for (int number = 0; number < kDataFileCount; ++number)
            Open(static_cast<DataFile>(number));
        // Each file is paired with its successor, so the last has no pair. All files must be open
        // before this loop starts.
        for (int number = 0; number + 1 < kDataFileCount; ++number)
            CheckIndex(static_cast<DataFile>(number), static_cast<DataFile>(number + 1));
    }

    ~MappedDataFiles() override { RemoveFile(cachePath_); }

    bool IsPresent(DataFile file) const override
    {
        // A negative number becomes a huge unsigned one, so a single comparison covers both ends.
        const auto number = static_cast<std::size_t>(file);
        return number < rows_.size() && rows_[number].present;
    }

    MulRecord ReadRecord(DataFile index, DataFile data, int number) override
    {
        // A negative number must stop here, as the cast below would turn it into a large
        // valid-looking one. A missing index needs no test: it yields an empty entry.
        if (!IsPresent(data) || number < 0)
            return {};
        return ReadIndexedRecord(ReadFixedRecord(index, static_cast<std::uint32_t>(number)), File(data).Data());
    }

    ByteSpan ReadFixedRecord(DataFile file, std::uint32_t number) override
    {
        if (!IsPresent(file))
            return {};
        const std::int64_t size = GetDataFileInfo(file).recordSize;
        // The record size is 64-bit, so the product does not wrap for large record numbers.
        return SliceMappedFile(File(file).Data(), number * size, size);
    }

    bool WriteRecord(DataFile index, DataFile data, int number, const MulRecord& record) override
    {
        if (!IsPresent(index) || !IsPresent(data))
            return false;
        return WriteIndexedRecord(File(index), File(data), GetDataFileInfo(index).recordSize, number, record);
    }

private:
    struct Row {
        CMappedFile file;
        bool present = false;
    };

    void Open(DataFile file)
    {
        const std::string name(GetDataFileInfo(file).name);
        const std::string path = GetDataFilePath(name);
        const bool present = FileManager::openPath(path, "rb") != nullptr;
        if (!present && IsRequired(file))
            ReportRequiredDataFileMissing(name, path);
        // The row has to be in place before `File` can find it. A missing optional file gets a row
        // too, or all later files would shift.
        rows_.push_back({CMappedFile(path), present});
        File(file).Map(IsRequired(file));
    }

    CMappedFile& File(DataFile file) { return rows_[static_cast<std::size_t>(file)].file; }

    /// Every index file is followed by the file that it points into.
    void CheckIndex(DataFile index, DataFile data)
    {
        // This is called for all neighbouring pairs; the record size picks out those whose first
        // file is an index.
        if (GetDataFileInfo(index).recordSize != MulIndexEntry::kSize || !IsPresent(index) || !IsPresent(data))
            return;
        const ByteSpan entries = File(index).Data();
        const auto size = std::ssize(File(data).Data());
        int total = 0;
        int pastEnd = 0;
        for (std::size_t at = 0; at + MulIndexEntry::kSize <= entries.size(); at += MulIndexEntry::kSize) {
            const auto entry = MulIndexEntry::Parse(entries.subspan(at, MulIndexEntry::kSize));
            // A negative offset or a length of zero or less marks a number without a record, which
            // is neither counted nor faulted.
            if (entry.offset < 0 || entry.length <= 0)
                continue;
            ++total;
            // The sum is made in 64 bits. Offset 100 with length 50 in a file of 120 bytes ends at
            // 150 and counts as past the end.
            pastEnd += std::int64_t{entry.offset} + entry.length > size ? 1 : 0;
        }
        ReportRecordsPastEnd(GetDataFileInfo(data).name, pastEnd, total);
    }

    std::vector<Row> rows_;
    /// We keep no block cache, but a crash of `kretd` may have left one behind.
    OwnPath cachePath_ = OwnPathOf(GetDataFilePath("cache0.kr"));
};

} // namespace

void ReportRequiredDataFileMissing(const std::string& name, const std::string& path)
{
    ReportFatalWithNote(
        Format("The file was looked for as '%s'.", path.c_str()),
        "Failed to open '%s' from HD using a maximum install. Either this file is not readable, your system "
        "needs to be rebooted, or the file does not exist and you either need to reinstall or switch to a "
        "non-maximum install.\n",
        name.c_str());
}

ByteSpan SliceMappedFile(ByteSpan file, std::int64_t offset, std::int64_t length)
{
    if (offset < 0 || length < 0 || offset + length > std::ssize(file))
        return {};
    return file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

MulRecord ReadIndexedRecord(ByteSpan entryBytes, ByteSpan data)
{
    const auto entry = MulIndexEntry::Parse(entryBytes);
    // `extra` is passed on even when the slice is empty.
    return {SliceMappedFile(data, entry.offset, entry.length), entry.extra};
}

bool WriteIndexedRecord(CMappedFile& index, CMappedFile& data, int entrySize, int number, const MulRecord& record)
{
    if (number < 0 || number >= kMaxWrittenRecords)
        return false;
    // For a number past the end of the index this is empty, so there is no old record to overwrite
    // and the bytes are appended.
    const ByteSpan entry = SliceMappedFile(index.Data(), std::int64_t{number} * entrySize, entrySize);
    // The bytes go first, so that the index never points at any that were not written.
    const auto offset = record ? WriteData(data, ReadIndexedRecord(entry, data.Data()), record.data) : -1;
    const auto length = static_cast<std::int32_t>(record.data.size());
    const bool written = offset && WriteIndexEntry(index, number, {*offset, length, record.extra});
    // Appended bytes and entries lie outside the old mappings and show only after mapping again.
    // Errors are shown only where the file must now hold something: a removal may leave the data
    // file empty.
    index.Map(written);
    data.Map(written && record);
    return written;
}

std::unique_ptr<DataFileStore> OpenDataFiles()
{
    return std::make_unique<MappedDataFiles>();
}
