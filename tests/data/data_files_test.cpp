/*
 * Drives the data file layer with real files in temporary folders: finding and opening, mapping,
 * reading indexed and fixed-size records, and writing them back. A fixture test first changes the
 * sample folder and then calls Open, which builds the tables over what lies there at that moment.
 * Gump and WriteGump go through those shared tables, while folder.Read checks the bytes on disk.
 * The last tests decode animation records straight from memory.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/data_file_table.h"
#include "data/records.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "sample_data/formats/records.h"
#include "support/data/small_data.h"

namespace {

constexpr Pixel kInk = 0x7FFF; ///< White, in 5-5-5.

Bytes Index(std::initializer_list<MulIndexEntry> entries)
{
    ByteWriter index;
    for (const MulIndexEntry& entry : entries)
        index.U32(entry.offset).U32(entry.length).U32(entry.extra);
    return index.Data();
}

std::string Read(std::string_view name)
{
    return std::string(AsText(FileManager::readWholeFile(name).value_or(Bytes{'?'})));
}

struct DataFiles : testing::Test {
    void Open() { data.emplace(folder.Path()); }
    static std::string_view Gump(int id) { return AsText(GetGumpArt(id).data); }
    static bool WriteGump(int id, std::string_view text)
    {
        return WriteMulRecord(DataFile::GumpIndex, DataFile::GumpArt, id, 7, AsBytes(text));
    }

    // Members are destroyed in reverse order: the tables go before the folder they were built on,
    // and the private user goes last.
    PrivateUser user;
    SmallDataFolder folder;
    std::optional<DataModule> data;
};

} // namespace

TEST(FileManager, OnlyAWholeArgumentIsTheFolderSwitch)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(FindDataFolderArgument(Words{"-x", "-r", "/my", "data"}), "/my data");
    EXPECT_EQ(FindDataFolderArgument(Words{"my-rpg", "-rdata"}), "");
    EXPECT_EQ(FindDataFolderArgument(Words{"-r"}), "");
}

TEST(FileManager, SearchesInOrderAndRemembersWhereANameWasFound)
{
    const PrivateUser user;
    const TempFolder folder;
    folder.Write("root/TUTORIAL/a.txt", "tutorial");
    folder.Write("root/TUTORIAL/Sub/B.txt", "deep");
    folder.Write("cd/Client/A.TXT", "install");
    ASSERT_TRUE(WriteRegistryValue("InstCDPath", folder / "cd"));
    const FileManager files(folder / "root");

    EXPECT_EQ(Read("a.txt"), "install");
    EXPECT_EQ(Read("sub\\b.TXT"), "deep");
    // A file that appears later in the root changes nothing: the name keeps the place where it was
    // first found, in either case.
    folder.Write("root/a.txt", "root");
    EXPECT_EQ(Read("A.txt"), "install");

    const FileStream first = FileManager::open("a.txt", "rb");
    EXPECT_NE(FileManager::open("a.txt", "rb"), nullptr);
    EXPECT_EQ(std::fgetc(first.get()), 'i') << "a second opening must leave the first alone";

    // Once the remembered file is gone the opening fails, although the root and TUTORIAL both
    // still hold an a.txt.
    RemoveFile(OwnPathOf(folder / "cd/Client/A.TXT"));
    EXPECT_EQ(FileManager::open("a.txt", "rb"), nullptr);
}

TEST(FileManager, ARepeatedSearchPathDoesNotCountTowardsTheLimit)
{
    const PrivateUser user;
    const FileManager files("/data");
    // Fifteen calls name five different paths, so none of them may throw; the sixth path is the
    // one too many.
    for (int round = 0; round < 3; ++round) {
        for (const char* path : {"/a", "/b", "/c", "/d", "/e"})
            FileManager::addSearchPath(path);
    }
    EXPECT_THROW(FileManager::addSearchPath("/f"), FatalError);
}

TEST_F(DataFiles, AMissingRequiredFileIsFatalAndNamed)
{
    RemoveFile(OwnPathOf(folder / "gumpart.mul"));
    EXPECT_THROW(Open(), FatalError);
    EXPECT_TRUE(GetLastReport().starts_with("Failed to open 'gumpart.mul' from HD using a maximum install."));
}

TEST_F(DataFiles, AMissingOptionalFileIsSilentButAnUnmappableRequiredOneIsNot)
{
    folder.Write("sound.mul", "");
    testing::internal::CaptureStderr();
    Open();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Failed to create mapping for file " + folder / "sound.mul"), said.npos);
    EXPECT_EQ(said.find("map2"), said.npos);
    EXPECT_FALSE(IsDataFilePresent(DataFile::Map2));
    EXPECT_TRUE(GetFixedMulRecord(DataFile::Map2, 0).empty());
}

TEST_F(DataFiles, AShortOrMissingFileIsToldOnTheConsoleOncePerFile)
{
    folder.Write("gumpart.mul", "abcdef");
    // The data is six bytes long. {0, 6}, {2, 5} and {6, 1} are the three records, and the last
    // two end at byte 7. Offset -1 and length 0 mean no record and are not counted.
    folder.Write("gumpidx.mul", Index({{0, 6}, {-1, 3}, {2, 5}, {6, 1}, {3, 0}}));
    // 500,000 bytes hold the land table of 428,032, then 60 static groups of 1,188, a 4-byte
    // header and 18 tiles of 37. That makes 16384 + 1920 + 18 = 18322 whole records, so 14446 of
    // 32768 are lost.
    folder.Write("tiledata.mul", Bytes(500'000));
    testing::internal::CaptureStderr();
    Open();
    // The second building must not repeat the lines, so what was told has to outlive the tables.
    data.reset();
    Open();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The data file 'hues.mul' is missing; the game goes on without it.\n"
              "The data file 'gumpart.mul' is too short: 2 of its 3 records lie past its end and are left out.\n"
              "The data file 'tiledata.mul' is too short: 14446 of its 32768 records lie past its end and are left "
              "out.\n"
              "The data file 'animdata.mul' is missing; the game goes on without it.\n");
}

TEST_F(DataFiles, ARecordLiesWhollyInsideItsFileOrIsMissing)
{
    folder.Write("gumpart.mul", "abcdef");
    // Record 0 ends exactly at byte 6 and counts. Record 2 ends at 7, record 3 has a negative
    // length, and the sum in record 4 does not fit 32 signed bits.
    folder.Write("gumpidx.mul", Index({{2, 4, 9}, {-1, 3}, {2, 5}, {4, -2}, {0x7FFFFFFF, 0x7FFFFFFF}}));
    folder.Write("map0.mul", Bytes(2 * kMapBlockRecordSize - 1));
    Open();

    EXPECT_EQ(Gump(0), "cdef");
    EXPECT_EQ(GetGumpArt(0).extra, 9);
    // An index entry takes twelve bytes, and twelve times 0x15555556 is 2^32 + 8, which cut to 32
    // bits would point back into the index.
    for (const int id : {1, 2, 3, 4, 5, -1, 0x15555556})
        EXPECT_FALSE(GetGumpArt(id)) << id;
    EXPECT_EQ(GetFixedMulRecord(DataFile::Map0, 0).size(), kMapBlockRecordSize);
    for (const std::uint32_t block : {1U, 0xFFFFFFFFU})
        EXPECT_TRUE(GetFixedMulRecord(DataFile::Map0, block).empty());
}

TEST_F(DataFiles, AWriteOverwritesWhatFitsAndAppendsWhatDoesNot)
{
    folder.Write("gumpart.mul", "aaabbb");
    folder.Write("gumpidx.mul", Index({{0, 3}, {3, 3}, {-1, 100}}));
    Open();

    // Two bytes fit the old three and go in place; four do not and land at 6. Record 2 has no
    // offset, so its length of 100 counts for nothing and it lands at 10. Id 5 lengthens the index
    // and lands at 11. The empty write sets offset -1 and leaves the old bytes behind.
    EXPECT_TRUE(WriteGump(0, "xx"));
    EXPECT_TRUE(WriteGump(1, "long"));
    EXPECT_TRUE(WriteGump(2, "m"));
    EXPECT_TRUE(WriteGump(5, "far"));
    EXPECT_EQ(Gump(5), "far");
    EXPECT_TRUE(WriteGump(1, ""));
    EXPECT_EQ(folder.Read("gumpart.mul"), "xxabbblongmfar");
    EXPECT_EQ(folder.Read("gumpidx.mul"), AsText(Index({{0, 2, 7}, {-1, 0, 7}, {10, 1, 7}, {}, {}, {11, 3, 7}})));
}

TEST_F(DataFiles, AWriteThatCannotBeDoneSaysSo)
{
    Open();
    EXPECT_FALSE(WriteGump(-1, "x"));
    EXPECT_FALSE(WriteGump(0x7FFFFFFF, "x"));
    EXPECT_FALSE(WriteMulRecord(DataFile::Anim2Index, DataFile::Anim2, 0, 0, AsBytes("x")));

    const std::string index = folder.Read("gumpidx.mul");
    RemoveFile(OwnPathOf(folder / "gumpart.mul"));
    // A folder under the data file's name makes the write fail. The index must then stay as it
    // was, or it would point at bytes that never arrived.
    MakeFolders(OwnPathOf(folder / "gumpart.mul"));
    EXPECT_FALSE(WriteGump(0, "x"));
    EXPECT_EQ(folder.Read("gumpidx.mul"), index);
}

TEST_F(DataFiles, ArtIsStoredOnlyWhenAllOfItArrived)
{
    Open();
    const Bytes art = EncodeStaticArt(RawPicture::Filled({3, 2}, kInk)).data;
    const Bytes bytes = ByteWriter().Append(art).Text("trailing").Data();

    EXPECT_FALSE(WriteArtRecord(ByteSpan(art).first(art.size() - 1), kFirstStaticArtId + 3, 0, 0));
    EXPECT_FALSE(WriteArtRecord(bytes, 3, 0, 0));
    EXPECT_FALSE(WriteArtRecord(bytes, 0x10000, 0, 0));
    EXPECT_TRUE(WriteArtRecord(bytes, kFirstStaticArtId + 3, 0, 0));
    EXPECT_EQ(GetStaticArt(3).data.size(), art.size());
    EXPECT_TRUE(WriteArtRecord({}, kFirstStaticArtId + 3, kRemoveArtMarker, 0));
    EXPECT_FALSE(GetStaticArt(3));
}

TEST_F(DataFiles, TheAnimationSelectorIsUsedUpOnlyWhenItsFilesExist)
{
    folder.Write("anim.idx", Index({{0, 4}}));
    folder.Write("anim.mul", "main");
    folder.Write("anim3.idx", Index({{0, 5}}));
    folder.Write("anim3.mul", "extra");
    Open();
    const auto next = [] { return AsText(GetMulRecord(DataFile::AnimIndex, DataFile::Anim, 0).data); };

    // Reading uses the choice up, so the second read is back at the main files. Set 1 has no files
    // here: the main record is read and the choice stays pending.
    SelectNextAnimFile(2);
    EXPECT_EQ(next(), "extra");
    EXPECT_EQ(next(), "main");
    SelectNextAnimFile(1);
    EXPECT_EQ(next(), "main");
    EXPECT_EQ(data->animFiles.nextSet, 1);
}

TEST_F(DataFiles, DiffListsObeyTheirLimitsAndReload)
{
    // Block 50 stands at positions 0 and 2, and the later one wins. The limit of 3 leaves out 70
    // at position 3; after the reload, a limit of 1 leaves just position 0.
    folder.Write("mapdifl2.mul", ByteWriter().U32(50).U32(60).U32(50).U32(70).Data());
    folder.Write("stadifl2.mul", ByteWriter().U32(70).U16(1).Data());
    Open();

    LoadDiffLists({.statics = {0, 0, 1000}, .map = {0, 0, 3}});
    EXPECT_EQ(GetStaticsDiffIndex(70, 2), 0);
    EXPECT_EQ(GetMapDiffIndex(70, 2), kNoDiff);
    EXPECT_EQ(GetMapDiffIndex(50, 2), 2);
    LoadDiffLists({.map = {0, 0, 1}});
    EXPECT_EQ(GetMapDiffIndex(50, 2), 0);
    EXPECT_THROW(GetMapDiffIndex(50, 5), FatalError);
}

TEST(AnimGroup, TrustsNeitherItsCountNorItsOffsets)
{
    ByteWriter record;
    // Offsets count from the end of the 512 palette bytes. Frame 0 at 20 is whole, while frame 3
    // at 26 leaves six bytes for a header of eight. The 28 bytes after the count have room for 7
    // offsets, not 60000.
    record.Zeros(512).U32(60000).U32(20).U32(0).U32(0xFFFFFFF0).U32(26);
    record.U16(-3).U16(4).U16(5).U16(6).U32(0x7FFF7FFF);
    const AnimGroup group(record.Data());

    EXPECT_EQ(group.FrameCount(), 7);
    const auto frame = group.Frame(0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->center, (Point{-3, 4}));
    EXPECT_EQ(frame->size, (Size{5, 6}));
    EXPECT_EQ(frame->runs.size(), 4U);
    for (const int missing : {-1, 1, 2, 3, 7})
        EXPECT_FALSE(group.Frame(missing)) << missing;
    EXPECT_EQ(AnimGroup(ByteSpan(record.Data()).first(514)).FrameCount(), 0);
}

TEST(AnimGroup, ReadsWhatTheSampleWriterEncodes)
{
    const Bytes record = EncodeAnimation({{RawPicture::Filled({2, 2}, 5)}, {RawPicture::Filled({7, 9}, 5)}}).data;
    const AnimGroup group(record);
    EXPECT_EQ(group.FrameCount(), 2);
    EXPECT_EQ(group.Frame(1).value().size, (Size{7, 9}));
}
