/*
 * Writes small data files into temporary folders, opens them through DataModule with the 3D store,
 * and checks record reads, writes, patches and the block cache. Store3D only prepares files; a
 * test adds its own files and options and then calls OpenData. CachedStore3D moves the map to an
 * install folder and opens the store itself, so its map reads pass through the cache. The
 * BlockCache tests work on the cache directly, without a store.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "client3d/scene/data_files/data_files_3d.h"
#include "data/data_file_table.h"
#include "data/data_module.h"
#include "data/file_manager.h"
#include "platform/registry.h"
#include "support/data/small_data.h"
#include "support/files/temp_folder.h"

namespace {

// Shared with Open3D, which takes no arguments and so cannot be handed the options. Set it before
// OpenData; later changes come too late for the opening.
DataFileOptions options;

std::unique_ptr<DataFileStore> Open3D()
{
    return OpenDataFiles3D(options);
}

// Fills each block with its own number cut to 8 bits, so a read shows which block it got: block 2
// holds 2s, and block 4099 holds 3s, since 4099 - 16 * 256 = 3.
Bytes MapBlocks(int count)
{
    Bytes bytes;
    for (int block = 0; block < count; ++block)
        for (int i = 0; i < kMapBlockRecordSize; ++i)
            bytes.push_back(static_cast<std::uint8_t>(block));
    return bytes;
}

// Each entry takes 12 bytes, three 32-bit values; an offset of -1 is written as 0xFFFFFFFF.
Bytes IndexEntries(std::initializer_list<MulIndexEntry> entries)
{
    ByteWriter writer;
    for (const MulIndexEntry& entry : entries)
        writer.U32(static_cast<std::uint32_t>(entry.offset)).U32(entry.length).U32(entry.extra);
    return writer.Data();
}

struct Store3D : testing::Test {
    explicit Store3D(DataFileOptions given = {})
    {
        options = given;
        // Against the 6 bytes of multi.mul, entry 0 is whole ("abc"), entry 1 has no data, and
        // entry 2 would run from byte 2 to byte 1002.
        folder.Write("multi.idx", IndexEntries({{0, 3, 7}, {-1, 5, 8}, {2, 1000, 9}}));
        folder.Write("multi.mul", std::string_view("abcdef"));
        folder.Write("map0.mul", MapBlocks(3));
    }

    // Needs OpenData first, because it looks into the optional without a check.
    DataFiles3D& Files() { return static_cast<DataFiles3D&>(*data->store); }
    void OpenData() { data.emplace(folder.Path(), Open3D); }

    PrivateUser user;
    SmallDataFolder folder;
    // Declared after the folder, so it is destroyed first and the store closes before its files
    // are removed.
    std::optional<DataModule> data;
};

struct CachedStore3D : Store3D {
    CachedStore3D() : Store3D({.maximumInstall = false, .cacheMegabytes = 1})
    {
        // The map lies in the install folder only, so its blocks come through the cache.
        const std::string install = installRoot / "client";
        MakeFolders(OwnPathOf(install));
        WriteRegistryValue("InstCDPath", installRoot.Path());
        // The base fixture has already written this copy; the map would still be in the data
        // folder if it stayed.
        RemoveFile(OwnPathOf(folder / "map0.mul"));
        EXPECT_TRUE(WritePlayerFile(OwnPathOf(install + "/map0.mul"), MapBlocks(4100)));
        OpenData();
    }
    TempFolder installRoot;
};

} // namespace

TEST_F(Store3D, IndexedRecordsAreCheckedAgainstTheirFilesAndMissingOptionalFilesAreAbsent)
{
    OpenData();
    EXPECT_FALSE(Files().IsPresent(DataFile::Map2));
    EXPECT_FALSE(Files().ReadRecord(DataFile::MultiIndex, DataFile::Map2, 0));

    const MulRecord first = Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 0);
    EXPECT_EQ(std::string(first.data.begin(), first.data.end()), "abc");
    EXPECT_EQ(first.extra, 7);
    EXPECT_FALSE(Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 1)); // offset -1
    EXPECT_FALSE(Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 2)); // runs past the data file
    EXPECT_FALSE(Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 3)); // past the index

    // The file holds blocks 0 to 2, so block 2 is the last that can be read and block 3 gives an
    // empty span.
    EXPECT_EQ(Files().ReadFixedRecord(DataFile::Map0, 2).size(), 196U);
    EXPECT_EQ(Files().ReadFixedRecord(DataFile::Map0, 2)[0], 2);
    EXPECT_TRUE(Files().ReadFixedRecord(DataFile::Map0, 3).empty());
}

TEST_F(Store3D, AnEmptyRecordIsWrittenAsNoneAndLeavesTheDataAlone)
{
    OpenData();
    // Without data, only the index entry changes: offset -1, length 0, and the extra value is
    // still kept.
    ASSERT_TRUE(Files().WriteRecord(DataFile::MultiIndex, DataFile::Multi, 0, {{}, 42}));
    const auto entry = MulIndexEntry::Parse(Files().ReadFixedRecord(DataFile::MultiIndex, 0));
    EXPECT_EQ(entry.offset, -1);
    EXPECT_EQ(entry.length, 0);
    EXPECT_EQ(entry.extra, 42);
    EXPECT_EQ(folder.Read("multi.mul"), "abcdef");

    const std::string bytes = "longer than before";
    // Entry 5 lies past the three entries of the index, so this write must extend the index as
    // well as the data file.
    ASSERT_TRUE(Files().WriteRecord(DataFile::MultiIndex, DataFile::Multi, 5, {AsBytes(bytes), 1}));
    const MulRecord written = Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 5);
    EXPECT_EQ(std::string(written.data.begin(), written.data.end()), bytes);
    // At 12 bytes an entry this one would start more than 25 billion bytes into the index, and the
    // write is refused.
    EXPECT_FALSE(Files().WriteRecord(DataFile::MultiIndex, DataFile::Multi, 0x7FFFFFFF, {AsBytes(bytes), 1}));
}

TEST_F(Store3D, PatchesReplaceFixedRecordsAndWholeHueGroups)
{
    ByteWriter patch;
    const Bytes block = MapBlocks(1);
    // The count takes 4 bytes and each of the four entries 20, so the patch data starts at byte
    // 84.
    const std::uint32_t headerSize = 4 + 4 * 20;
    // A hue is 32 colours of 2 bytes, two more 16-bit values and a name of 20 bytes, 88 in all;
    // with its 4-byte head a group of eight takes 708.
    const std::uint32_t hueGroupSize = 4 + 8 * 88;
    patch.U32(4);
    patch.U32(0).U32(1).U32(headerSize).U32(196).U32(0);                 // map block 1 from here
    patch.U32(0).U32(2).U32(headerSize).U32(0).U32(0);                   // map block 2 hidden
    patch.U32(52).U32(1).U32(headerSize + 196).U32(hueGroupSize).U32(0); // hues 8 to 15
    patch.U32(0).U32(0).U32(0x7FFFFFF0).U32(0x7FFFFFF0).U32(0);          // points outside: skipped
    Bytes file = patch.Data();
    // The data must follow in the order that the offsets promise: the map block at 84, then the
    // hue group at 84 + 196 = 280.
    Bytes mapBlock(196, 0xAB);
    file.insert(file.end(), mapBlock.begin(), mapBlock.end());
    ByteWriter hues;
    hues.U32(0);
    for (int i = 0; i < 8; ++i) {
        for (int c = 0; c < 32; ++c)
            hues.U16(0x1234);
        hues.U16(0).U16(0).FixedText("patched", 20);
    }
    file.insert(file.end(), hues.Data().begin(), hues.Data().end());
    folder.Write("verdata.mul", file);
    // Has to be set before OpenData, which passes the options to the store.
    options.usePatches = true;
    OpenData();
    Files().LoadPatches();

    EXPECT_EQ(Files().ReadFixedRecord(DataFile::Map0, 1)[0], 0xAB);
    EXPECT_TRUE(Files().ReadFixedRecord(DataFile::Map0, 2).empty());
    EXPECT_EQ(Files().ReadFixedRecord(DataFile::Map0, 0)[0], 0);
    // Entries 7 and 16 lie just outside the patched group, which shows that it replaces 8 to 15
    // and nothing beside them.
    EXPECT_EQ(data->hues.entries[7].name, "");
    EXPECT_EQ(data->hues.entries[8].name, "patched");
    EXPECT_EQ(data->hues.entries[15].colours[3], 0x1234);
    EXPECT_EQ(data->hues.entries[16].name, "");
    // Indexed records never see the patches.
    EXPECT_EQ(Files().ReadRecord(DataFile::MultiIndex, DataFile::Multi, 0).data.size(), 3U);
}

TEST_F(CachedStore3D, BlocksOfTheInstallFolderComeThroughTheCache)
{
    ASSERT_FALSE(Files().IsInDataFolder(DataFile::Map0));
    ASSERT_TRUE(Files().IsInDataFolder(DataFile::MultiIndex));
    EXPECT_TRUE(FileExists(folder / "cache0.kr"));
    const ByteSpan record = Files().ReadFixedRecord(DataFile::Map0, 4099);
    ASSERT_EQ(record.size(), 196U);
    // The cast gives 3, as in MapBlocks.
    EXPECT_EQ(record[0], static_cast<std::uint8_t>(4099));
    EXPECT_TRUE(Files().ReadFixedRecord(DataFile::Map0, 4100).empty());
    EXPECT_EQ(Files().Cache().UsedCount(), 1);
    // The second read finds the block already cached, so the count of used extents stays at 1.
    Files().ReadFixedRecord(DataFile::Map0, 4099);
    EXPECT_EQ(Files().Cache().UsedCount(), 1);
    // Closing the data module also removes the cache file.
    data.reset();
    EXPECT_FALSE(FileExists(folder / "cache0.kr"));
}

TEST(BlockCache, ExtentRecordsRunOutBeforeTheDataAreaAndTheOldestBlockMakesRoom)
{
    PrivateUser user;
    TempFolder folder;
    // A file left from an earlier run must not keep the cache from starting.
    folder.Write("cache0.kr", std::string_view("left behind"));
    BlockCache cache(1, OwnPathOf(folder / "cache0.kr"));
    ASSERT_TRUE(cache.IsReady());
    EXPECT_EQ(cache.DataAreaSize(), 904'000 - 24);
    for (int block = 0; block < 3999; ++block)
        ASSERT_TRUE(cache.Allocate(DataFile::Map0, block, 196));
    // The records run out, not the space: 3999 blocks take 783,804 bytes of 903,976 and leave
    // 120,172 free.
    EXPECT_EQ(cache.SpareCount(), 0);
    EXPECT_EQ(cache.FreeHeadSize(), 904'000 - 24 - 3999 * 196);

    (*cache.Allocate(DataFile::Map0, 5000, 196))[0] = 9; // needs a spare record: block 0 goes
    EXPECT_FALSE(cache.Find(DataFile::Map0, 0));
    // This lookup counts as a use and makes block 1 younger than block 2. Without it, the next
    // allocation would push out block 1 instead.
    EXPECT_TRUE(cache.Find(DataFile::Map0, 1));
    cache.Allocate(DataFile::Map0, 5001, 196); // block 1 was used last, so block 2 goes
    EXPECT_TRUE(cache.Find(DataFile::Map0, 1));
    EXPECT_FALSE(cache.Find(DataFile::Map0, 2));
    EXPECT_EQ((*cache.Find(DataFile::Map0, 5000))[0], 9);
    // Same low bits, other file: no collision.
    EXPECT_FALSE(cache.Find(DataFile::MapDiff0, 5000));
    // One byte more than the whole data area cannot fit, however many blocks are dropped.
    EXPECT_FALSE(cache.Allocate(DataFile::Map0, 1, cache.DataAreaSize() + 1));
}

TEST(BlockCache, FreedNeighboursMergeIntoOneStretch)
{
    PrivateUser user;
    TempFolder folder;
    BlockCache cache(1, OwnPathOf(folder / "cache0.kr"));
    for (int block = 0; block < 3; ++block)
        cache.Allocate(DataFile::Map0, block, 1000);
    // Extents are cut from the end of the free stretch: block 0 lies last, block 2 first.
    cache.Drop(DataFile::Map0, 2); // touches the free stretch: it grows
    EXPECT_EQ(cache.FreeCount(), 1);
    cache.Drop(DataFile::Map0, 0); // stands alone
    EXPECT_EQ(cache.FreeCount(), 2);
    cache.Drop(DataFile::Map0, 1); // touches both: all one again
    EXPECT_EQ(cache.FreeCount(), 1);
    // The single stretch covers the whole area again, so no bytes are lost in splitting and
    // merging.
    EXPECT_EQ(cache.FreeHeadSize(), cache.DataAreaSize());
    EXPECT_EQ(cache.UsedCount(), 0);
}

TEST(BlockCache, NoSizeMeansNoCache)
{
    PrivateUser user;
    TempFolder folder;
    EXPECT_FALSE(BlockCache(0, OwnPathOf(folder / "cache0.kr")).IsReady());
    EXPECT_FALSE(BlockCache(-3, OwnPathOf(folder / "cache0.kr")).IsReady());
    EXPECT_TRUE(IsMaximumInstall("MAX"));
    EXPECT_TRUE(IsMaximumInstall(""));
    EXPECT_FALSE(IsMaximumInstall("cd"));
}

TEST(BlockCache, AFileThatCannotBeMadeIsToldAndLeavesNoCache)
{
    PrivateUser user;
    TempFolder folder;
    const std::string path = folder / "no/such/folder/cache0.kr";
    // Capturing starts before the cache is made, because the constructor itself writes the
    // message.
    testing::internal::CaptureStderr();
    BlockCache cache(1, OwnPathOf(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MMF Error: Failed to open file " + path + " for write: Error " + std::to_string(ENOENT) + ".\n");
    EXPECT_FALSE(cache.IsReady());
    // A cache that is not ready can still be called; it finds nothing and allocates nothing.
    EXPECT_FALSE(cache.Find(DataFile::Map0, 0));
    EXPECT_FALSE(cache.Allocate(DataFile::Map0, 0, 196));
    EXPECT_FALSE(FileExists(path));
}

TEST(DataFileOptions, TheSettingsTextChoosesTheInstallTheCacheAndThePatches)
{
    struct Case {
        std::string_view text;
        bool maximumInstall;
        int cacheMegabytes;
        bool usePatches;
    };
    // Keys and values match in any case, a number is read up to the text after it ("4 megabytes"
    // gives 4), and the last of repeated keys wins: cd then max gives a maximum install.
    const Case cases[] = {
        {"", true, 0, false},
        {"Sound=on\r\n", true, 0, false},
        {"HdUsage=MAX\r\nCacheSize=8\r\n", true, 8, false},
        {"hdusage=cd\r\nCacheSize=4 megabytes\r\nUseVerData=on\r\n", false, 4, true},
        {"HdUsage=cd\r\nHdUsage=max\r\nUseVerData=on\r\nUseVerData=off\r\n", true, 0, false},
    };
    for (const Case& given : cases) {
        const DataFileOptions read = ReadDataFileOptions(given.text, 1);
        EXPECT_EQ(read.maximumInstall, given.maximumInstall) << given.text;
        EXPECT_EQ(read.cacheMegabytes, given.cacheMegabytes) << given.text;
        EXPECT_EQ(read.usePatches, given.usePatches) << given.text;
        EXPECT_EQ(read.instance, 1);
    }
}
