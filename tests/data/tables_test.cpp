/*
 * Checks the tables built from data files: tile data, hues, animation lists, body types,
 * substitutes and worn items. A typical test writes a small, cut or damaged file, calls the loader
 * and then asks the lookups. The tables live in the shared data object, so a lookup made after a
 * refused write shows that nothing changed.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "data/records.h"
#include "sample_data/formats/tables.h"
#include "support/data/small_data.h"

namespace {

struct Tables : testing::Test, SmallData {};

/// A group in network order in which only the second tile is not zero.
Bytes StaticGroup(std::uint32_t flags, std::string_view name)
{
    ByteWriter group(std::endian::big);
    group.Zeros(4 + 37).U32(flags).U8(1).U8(2).U32(3).U16(4).U16(5).U16(6).U8(7).FixedText(name, 20).Zeros(30 * 37);
    return group.Data();
}

} // namespace

TEST_F(Tables, TileDataIsZeroOutsideTheTableAndBeyondACutFile)
{
    const std::string fullName(20, 'n');
    Bytes file =
        EncodeTileData({{16383, {"sand", RawTileFlag::kWet, 9}}},
                       {{32, {.name = "chest", .flags = RawTileFlag::kContainer, .height = 6}}, {33, {"cut"}}});
    // The land table takes 512 groups of 4 + 32 * 26 bytes, 428032 in all; static group 0 and the
    // header of group 1 follow. The name starts 17 bytes into a tile.
    constexpr std::size_t kStatic32 = 428032 + 1188 + 4;
    // Twenty letters leave no room for a closing zero, so the name must end with its field.
    std::ranges::copy(fullName, file.begin() + kStatic32 + 17);
    // Tile 32 stays whole, while 30 of the 37 bytes of tile 33 remain, and a cut tile reads as
    // zero.
    file.resize(kStatic32 + 37 + 30);
    folder.Write("tiledata.mul", file);
    LoadTileData();

    EXPECT_EQ(GetLandTileData(16383).textureId, 9);
    EXPECT_TRUE(IsContainerGraphic(32));
    EXPECT_EQ(GetStaticTileData(32).height, 6);
    EXPECT_EQ(GetStaticTileData(32).name, fullName);
    for (const int graphic : {33, -1, kTileCount})
        EXPECT_EQ(GetStaticTileData(graphic).weight, 0) << graphic;
}

TEST_F(Tables, AWriteBackReachesTheFileAndSaysWhatChanged)
{
    const Bytes lamp = StaticGroup(RawTileFlag::kLightSource, "lamp");
    EXPECT_FALSE(WriteStaticTileGroup(513, lamp, std::endian::big)) << "there is no file yet";
    folder.Write("tiledata.mul", EncodeTileData({}, {}));
    // Static groups run from 512 to 1023; 511 is still land.
    for (const int group : {-5, 511, 1024})
        EXPECT_FALSE(WriteStaticTileGroup(group, lamp, std::endian::big));
    EXPECT_FALSE(WriteStaticTileGroup(513, ByteSpan(lamp).first(1187), std::endian::big));
    EXPECT_EQ(GetStaticTileData(33).name, "");

    const auto changes = WriteStaticTileGroup(513, lamp, std::endian::big);
    ASSERT_TRUE(changes);
    // Group 513 starts at tile 32. Its other tiles were zero already, so 33 is the one to redraw.
    EXPECT_EQ(changes->redraw, std::vector<GraphicId>{33});
    EXPECT_TRUE(changes->relight);

    const Bytes land = ByteWriter().Zeros(4).U32(0).U16(8).Zeros(20 + 31 * 26).Data();
    EXPECT_EQ(WriteLandTileGroup(511, land, std::endian::little).value().redraw, std::vector<GraphicId>{16352});

    // Loading again shows that the file has changed and not just the memory.
    LoadTileData();
    EXPECT_EQ(GetLandTileData(16352).textureId, 8);
    const StaticTileData& tile = GetStaticTileData(33);
    EXPECT_EQ(std::tie(tile.weight, tile.quality, tile.staticAmount, tile.animId, tile.hue, tile.value, tile.height,
                       tile.name),
              std::tuple(1, 2, 3U, 4, 5, 6, 7, "lamp"));
}

TEST_F(Tables, HuesAreNeverTransparentAndAnyNumberIsSafe)
{
    // Colour 0 and a colour with the top bit set both read as 1. Hue numbers start at 1, and one
    // outside 1 to 3000 gets hue 1.
    folder.Write("hues.mul", EncodeHues({{1, {11}}, {9, {0, 0x8123, 99}}, {3000, {33}}}));
    LoadHues();

    const auto& colours = GetHue(9 | kPartialHueBit).colours;
    EXPECT_EQ(std::tie(colours[0], colours[1], colours[2]), std::tuple(1, 1, 99));
    EXPECT_EQ(GetHue(3000).colours[0], 33);
    for (const int hue : {0, 3001, -1})
        EXPECT_EQ(GetHue(hue).colours[0], 11);
}

TEST_F(Tables, ObjectsOfOneGraphicShareOneStepPerInterval)
{
    Bytes file = EncodeAnimData({{9, {{0, 5, -2}, 2}}, {10, {{1}, 1}}});
    // A group has a 4-byte header and eight tiles of 68 bytes, so this is byte 65 of tile 10, its
    // frame count. The 200 is cut to 64.
    file[(4 + 8 * 68) + 4 + 2 * 68 + 65] = 200;
    folder.Write("animdata.mul", file);
    LoadAnimData();
    EXPECT_EQ(GetAnimData(10).count, 64);

    // With an interval of 2 each second tick steps: to 5, to -2, then round to 0. Asking twice
    // within a tick must not step twice; BeginTileAnimationTick opens the next one.
    for (const std::optional<int> expected : {std::optional<int>(), {5}, {}, {-2}, {}, {0}}) {
        BeginTileAnimationTick();
        EXPECT_EQ(AdvanceTileAnimation(9), expected);
        EXPECT_EQ(AdvanceTileAnimation(9), expected);
        EXPECT_FALSE(AdvanceTileAnimation(8));
        EXPECT_FALSE(AdvanceTileAnimation(70000));
    }
}

TEST_F(Tables, AnimInfoWithAZeroIsRepairedAndReported)
{
    // Each body takes two bytes. Body 0 is good and stays; body 1 has a zero and gets 4, as do
    // bodies past the end of the file.
    folder.Write("animinfo.mul", Bytes{6, 3, 5, 0});
    testing::internal::CaptureStderr();
    LoadAnimInfo();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("file is corrupted!"), std::string::npos);
    EXPECT_EQ(GetAnimInfo(0).walk, 6);
    for (const int body : {1, 2, 2000})
        EXPECT_EQ(GetAnimInfo(body).walk, 4);
}

TEST_F(Tables, BodyTypesGoByTheirFirstLetter)
{
    // Ids 0 and 2048 are not taken, 501 has no known letter, 502 loses its number to the comment,
    // and the line of 504 is too long.
    folder.Write("mobtypes.txt", "400 animal 0\n400\thorse 10 # later wins\r\n500 Sea 3000\n501 tree 1\n502 m # 1\n"
                                 "0 human 0\n2048 human 0\n503 e 0\n504 " +
                                     std::string(5000, 'z') + " 1");
    ASSERT_TRUE(CMobTypeTable::LoadMobTypes());

    EXPECT_TRUE(CMobTypeTable::IsHuman(400));
    EXPECT_EQ(CMobTypeTable::GetType(500), MobType::SeaMonster);
    EXPECT_TRUE(CMobTypeTable::IsHumanOrEquipment(500) && CMobTypeTable::IsMonsterLike(500));
    EXPECT_TRUE(CMobTypeTable::IsHumanOrEquipment(503));
    // An unlisted body has the type Equipment yet is not treated as such, unlike the listed 503.
    // Below 400 it passes for a monster.
    for (const int unlisted : {0, 501, 502, 504, 2048}) {
        EXPECT_EQ(CMobTypeTable::GetType(unlisted), MobType::Equipment);
        EXPECT_FALSE(CMobTypeTable::IsHumanOrEquipment(unlisted));
        EXPECT_EQ(CMobTypeTable::IsMonsterLike(unlisted), unlisted < 400);
    }
}

TEST(DefLines, EntriesAreToldFromCommentsAndMalformedLines)
{
    using Ids = std::vector<std::uint16_t>;
    const std::tuple<std::string_view, int, Ids, int> entries[] = {
        {"1000 {1001, 1002} 0", 1000, {1001, 1002}, 0},
        {"  215 {}   -1   # no substitute", 215, {}, -1},
        {"7 {-8,} 1150", 7, {8}, 1150},
        {"50000 {50001} 3", 50000, {50001}, 3},
    };
    for (const auto& [text, id, replacements, value] : entries) {
        const DefLine line = CDefTable::ParseLine(text).value_or(DefLine{});
        EXPECT_EQ(std::tie(line.id, line.entry.replacements, line.entry.value), std::tie(id, replacements, value));
    }
    for (const char* text : {"", "# 1 {2} 3", "1 {", "1 2 3", "1 {2 3} 4", "1 {2}", "1 {2} 3 x", "{2} 3"})
        EXPECT_FALSE(CDefTable::ParseLine(text)) << text;
}

TEST_F(Tables, ASubstituteIsAlwaysTheSameOne)
{
    folder.Write("gump.def", "100 {200, 201, 202} 5\r\n100 {1} 0\n215 {} -1\n5 {1,2,3,4,5} 0");
    CDefTable& table = data.defTables.gump;
    table.Load("gump.def");

    // The choice is fixed for an id, and the first line for 100 beats the second. Id 215 has no
    // substitutes and stays itself, but its entry is still found.
    EXPECT_EQ(table.Resolve(100), 202);
    EXPECT_EQ(table.Resolve(5), 4);
    EXPECT_EQ(table.Resolve(99), 99);
    EXPECT_EQ(table.Resolve(215), 215);
    EXPECT_EQ(table.Find(215)->value, -1);
}

TEST_F(Tables, WhatTheInstallHasIsNotSubstituted)
{
    ASSERT_TRUE(WriteMulRecord(DataFile::ArtIndex, DataFile::Art, 16385, 0, Bytes(10)));
    ASSERT_TRUE(WriteMulRecord(DataFile::SoundIndex, DataFile::Sound, 1, 0, Bytes(41)));
    // Forty bytes count as no sound; one more is enough.
    ASSERT_TRUE(WriteMulRecord(DataFile::SoundIndex, DataFile::Sound, 2, 0, Bytes(40)));
    for (const int graphic : {1, 2, 3, 4})
        data.tileData.statics[graphic].Set(TileFlag::PartialHue);
    folder.Write("art.def", "16385 {16390} 0\n16386 {16390} 0\n16387 {16385} 0\n16388 {5} 0");
    folder.Write("small.def", "1 {9} 0\n2 {9} 0");
    // Body 1 gets a conversion here, so body.def leaves it alone, while body 2 is substituted.
    folder.Write("bodyconv.def", "1 -1 -1 77 -1");
    LoadBodyConversions();
    CDefTables& tables = data.defTables;
    tables.art.Load("art.def");
    tables.sound.Load("small.def");
    tables.body.Load("small.def");

    EXPECT_FALSE(tables.art.Has(16385));
    // Tile 1 has its own art and keeps its flag. Tile 3 is replaced by tile 1, which has the flag;
    // tile 2 by tile 6, which was not given it; tile 4 by a land picture.
    for (const int graphic : {1, 2, 3, 4})
        EXPECT_EQ(GetStaticTileData(graphic).Has(TileFlag::PartialHue), graphic % 2 == 1) << graphic;
    EXPECT_EQ(std::pair(tables.sound.Resolve(1), tables.sound.Resolve(2)), std::pair(1, 9));
    EXPECT_EQ(std::pair(tables.body.Resolve(1), tables.body.Resolve(2)), std::pair(1, 9));
}

TEST_F(Tables, WornItemsConvertByBody)
{
    // Gump 0 means 50000 plus the worn graphic and -1 means 50000 plus the new one, hence 50010
    // and 50021; 61000 is used as it is. The comment cuts the last line short, so it is ignored.
    folder.Write("equipconv.def", "401 10 20 0 0\n401 11 21 -1 ff\n401 12 22 61000 0\n401 13 23 5 # 0\n");
    ASSERT_TRUE(LoadEquipConv());

    EXPECT_EQ(GetEquipConvAnim(401, 10), 20);
    EXPECT_EQ(GetEquipConvAnim(400, 10), 10);
    for (const auto& [graphic, gump] : {std::pair(10, 50010), {11, 50021}, {12, 61000}, {13, 50013}})
        EXPECT_EQ(GetEquipConvGump(401, graphic), gump);
}
