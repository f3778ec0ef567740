/*
 * Runs custom houses from the arriving packet to the finished pieces, and the house designer from
 * a chosen tool to the command it sends. Houses sets up a world with one foundation and sends it
 * designs and revisions; Designing builds on it by starting design mode. The tests then look at
 * the pieces of the house, at the packets sent and at the messages shown. Since sent packets pile
 * up until they are taken, the helpers that report whether something was sent empty the queue
 * before they act.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "data/enabled_features.h"
#include "sample_data/multi_plans.h"
#include "settings/server_settings.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"
#include "world/map/land_tile.h"
#include "world/objects/direction.h"
#include "world/objects/multi_pieces.h"
#include "world/walking/movement_rules.h"

namespace {

using Records = std::vector<MultiComponentRecord>;

constexpr Serial kHouse = kItemSerialBit | 1;
constexpr TilePos kPlot = SamplePlace::kFreePlot;
constexpr GraphicId kSouthWall = SampleArt::kStoneWall, kEastWall = kSouthWall + 1, kFloor = SampleArt::kPlankFloor;

Bytes Deflate(const Bytes& plain)
{
    // The size goes in as the room available and comes back as the bytes used, so the buffer
    // starts at zlib's upper bound and is trimmed afterwards.
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress(packed.data(), &size, plain.data(), plain.size());
    packed.resize(size);
    return packed;
}

Bytes Plane(int mode, int index, const Bytes& plain)
{
    const Bytes packed = Deflate(plain);
    ByteWriter plane;
    // Both sizes have 12 bits: their low bytes come first and their high halves share the fourth
    // byte. A plain size of 300, 0x12C, gives 2C and a high half of 1. Neither size may reach
    // 4096.
    plane.U8(mode << 4 | index).U8(plain.size()).U8(packed.size()).U8((plain.size() >> 8) << 4 | packed.size() >> 8);
    return plane.Append(packed).Data();
}

// Bases are built in the order listed, so the folder copy exists before TestWorld is given its
// path.
struct Houses : testing::Test, SampleFolderCopy, TestWorld {
    Houses() : TestWorld(Path())
    {
        EnterAt(kPlot + TilePos{0, 0, 7});
        AddHouse(kHouse);
    }

    // With a serial that is already in the world, this moves the existing house instead of making
    // a second one.
    void AddHouse(Serial serial, TilePos at = kPlot) { AddItem(serial, 0x4000 + SampleMulti::kFoundation, at); }
    Records Pieces() const { return FindObjectBySerial(kHouse)->multi->Records(); }
    bool Has(GraphicId graphic, TilePos offset) const
    {
        return FindObjectBySerial(kHouse)->multi->FindComponent(offset, graphic) != nullptr;
    }

    void ReceiveDesign(int encoding, int count, const Bytes& bytes, Serial serial = kHouse, bool acknowledge = false)
    {
        // The revision is fixed at 7, which the tests compare with the number they give to
        // AsksFor.
        ByteWriter packet = BeginPacket(PacketId::HouseDesign).U8(encoding).U8(acknowledge).U32(serial).U32(7);
        ReceivePacket(packet.U16(count).U16(bytes.size()).Append(bytes));
    }

    /// Whether the client asks for the design when told of that revision.
    bool AsksFor(std::uint32_t revision, Serial serial = kHouse)
    {
        TakeSentPackets();
        ReceivePacket(BeginExtendedPacket(ExtendedCommand::HouseRevision).U32(serial).U32(revision));
        return !TakeSentPackets().empty();
    }

    CMultiCache& cache = world.housing.cache;
};

struct Designing : Houses {
    // Houses is complete by now, so the house that this packet names already exists.
    Designing() { ReceiveChange(4); }

    void ReceiveChange(int change)
    {
        ReceivePacket(BeginExtendedPacket(ExtendedCommand::HouseDesignChange).U32(kHouse).U8(change).Zeros(7));
    }

    // The level being designed follows the height of the player, so moving to the bottom of a band
    // selects it.
    void GoToLevel(int level) { RestartWalking(kPlot + TilePos{0, 0, GetLevelBand(level).low}); }
    void PointAt(TilePoint offset) { presenter.pickedLand = FindLandTile(kPlot.XY() + offset); }

    /// Whether a command went out.
    bool Use(DesignTool tool, int selected, TilePoint offset)
    {
        TakeSentPackets();
        tools.Arm(tool, selected);
        PointAt(offset);
        // No object is passed, so the place comes from the land tile set by PointAt.
        tools.OnTarget(nullptr);
        sent = TakeSentPackets();
        return !sent.empty();
    }

    // The piece must exist, because the result of the search is used without a check. Has answers
    // whether it does.
    CTileObject& Piece(GraphicId graphic, TilePos offset)
    {
        return *design.House()->multi->FindComponent(offset, graphic)->object;
    }

    void Erase(GraphicId graphic, TilePos offset)
    {
        tools.Arm(DesignTool::Erase);
        PickTarget(Piece(graphic, offset));
        sent = TakeSentPackets();
    }

    bool Commits()
    {
        TakeSentPackets();
        design.Commit();
        return !TakeSentPackets().empty();
    }

    CHouseDesign& design = world.housing.design;
    DesignTools& tools = world.housing.tools;
    std::vector<Bytes> sent;
};

} // namespace

TEST_F(Houses, AMultiCarriesThePlayerMovesAsOneAndGoesWithItsItem)
{
    const TilePos onFloor = GetPlayer().Position();
    // The house floor lies at 7; with the house gone, the same step leads down to the ground at 0.
    EXPECT_EQ(CanStepFrom(onFloor, kEast), 7);
    // The weak handle tells whether the same piece object survives a move, not just whether an
    // equal one stands there.
    const WeakHandle piece(FindObjectBySerial(kHouse)->multi->Pieces().back().object.get());
    const TilePos before = piece->Position();

    AddHouse(kHouse, kPlot + TilePos{1, 0, 0});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Position(), (before + TilePos{1, 0, 0}));

    FindObjectBySerial(kHouse)->Release();
    EXPECT_FALSE(piece);
    EXPECT_EQ(CanStepFrom(onFloor, kEast), 0);
}

TEST_F(Houses, EveryEncodingGivesTheSameHouse)
{
    const Records expected{{200, 0, {-3, 4, 0}}, {201, 0, {-1, -2, 27}}, {202, 0, {2, -3, 27}}};
    const Bytes records = Hex("00C8 FD 04 00  00C9 FF FE 1B  00CA 02 FD 1B");
    const Bytes packed = Deflate(records);
    // The number of planes comes first, as one byte.
    const auto planes = [](std::initializer_list<Bytes> each) {
        ByteWriter all = ByteWriter().U8(each.size());
        for (const Bytes& plane : each)
            all.Append(plane);
        return all.Data();
    };
    // Such a plane holds graphics alone, and the place follows from the cell number, counted along
    // y first. In plane 2, six empty cells fill the first column of a grid that starts at (-2,
    // -2), so graphic 201 lands at (-1, -2).
    const auto cells = [](int empty, GraphicId graphic) {
        return ByteWriter(std::endian::big).Zeros(2 * empty).U16(graphic).Data();
    };
    // The five forms are plain records, one packed block, and planes of three kinds: whole
    // records, records without z, and bare graphics. Without z, the plane index gives the height:
    // index 0 is 0 and index 6 is 27. The plane of mode 7 is unknown and must be skipped without
    // losing the ones around it.
    const std::pair<int, Bytes> encodings[] = {
        {0, records},
        {1, ByteWriter(std::endian::big).U16(records.size()).U16(packed.size()).Append(packed).Data()},
        {3, planes({Plane(0, 9, records)})},
        {3, planes({Plane(1, 0, Hex("00C8 FD 04")), Plane(7, 1, records), Plane(1, 6, Hex("00C9 FF FE 00CA 02 FD"))})},
        {3, planes({Plane(2, 0, cells(7, 200)), Plane(2, 2, cells(6, 201)), Plane(2, 6, cells(35, 202))})},
    };
    for (const auto& [encoding, bytes] : encodings) {
        // Empties the house first, so pieces left by the encoding before can't pass for a new
        // result.
        ReceiveDesign(2, 3, {});
        EXPECT_TRUE(Pieces().empty());
        ReceiveDesign(encoding, 3, bytes);
        EXPECT_EQ(Pieces(), expected);
    }
}

TEST_F(Houses, ADamagedDesignGivesOnlyItsSoundPieces)
{
    // The count promises 900 records. The first has a graphic that is refused, and the second ends
    // after its graphic and is kept at offset zero.
    ReceiveDesign(0, 900, Hex("FFFF 00 00 00  00C8"), kHouse, true);
    EXPECT_EQ(Pieces(), (Records{{200, 0, {}}}));
    // The serial in the answer lacks the item bit, so it is the player's and not the house's.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("D7 000A 00000001 000F 0A")});

    // An unknown encoding leaves the old piece in place and sends no answer, although one was
    // asked for.
    ReceiveDesign(9, 0, {}, kHouse, true);
    EXPECT_EQ(Pieces().size(), 1u);
    EXPECT_TRUE(TakeSentPackets().empty());

    for (const auto& [encoding, bytes] :
         {std::pair{1, Hex("00FF 7FFF 789C")}, std::pair{3, Hex("FF 00 FF FF FF 78")}}) {
        ReceiveDesign(encoding, 5, bytes);
        EXPECT_TRUE(Pieces().empty());
    }
}

TEST_F(Houses, ADesignSurvivesARestartUntilItsRevisionOrPlaceChanges)
{
    AddHouse(kHouse + 1, kPlot + TilePos{9, 0, 0});
    ReceiveDesign(0, 1, Hex("00C9 00 00 11"), kHouse + 1);
    ReceiveDesign(0, 1, Hex("00C8 FF 02 07"));
    // No such piece is in the house, and removing it must leave the stored design as it was.
    cache.RemoveComponent(kHouse, {999, 0, {}});
    cache.Save();
    // The new item with the same serial has no design of its own, so what it shows after loading
    // must come from the file.
    FindObjectBySerial(kHouse)->Release();
    AddHouse(kHouse);

    cache.Load();
    EXPECT_FALSE(AsksFor(7));
    EXPECT_EQ(Pieces(), (Records{{200, 0, {-1, 2, 7}}}));
    EXPECT_FALSE(AsksFor(7, kHouse + 1));
    EXPECT_TRUE(AsksFor(8));

    const std::string saved = Read("Multicache.dat");
    // Losing the last two characters spoils the last entry, which is that of the second house. The
    // entry before it still loads.
    Write("Multicache.dat", saved.substr(0, saved.size() - 2));
    cache.Load();
    EXPECT_FALSE(AsksFor(7));
    EXPECT_TRUE(AsksFor(7, kHouse + 1));
    // The entry belongs to the old position, so the same revision is asked for again after the
    // move.
    AddHouse(kHouse, kPlot + TilePos{1, 0, 0});
    EXPECT_TRUE(AsksFor(7));

    // Neither a changed first line nor a huge number without data behind it may leave entries in
    // the cache.
    for (const std::string& text : {" ver 4" + saved.substr(6), std::string("1\t1\t2000000000\t0\t0\t0\t1\n")}) {
        Write("Multicache.dat", text);
        cache.Load();
        EXPECT_TRUE(cache.Entries().empty());
    }
}

TEST_F(Houses, AFullCacheDropsTheOldestOfTheLeastUsed)
{
    ServerSettings::Get().houseCacheSize = 3;
    Serial serial = 10;
    for (const int usage : {9, 2, 2, 0})
        cache.Add({.serial = serial++, .usageCount = usage});

    std::vector<Serial> kept;
    for (const MultiCacheEntry& entry : cache.Entries())
        kept.push_back(entry.serial);
    // Serials 11 and 12 tie at two uses when 13 arrives, and 11 is older, so it goes. The new
    // entry stays in spite of its zero uses, and the newest is listed first.
    EXPECT_EQ(kept, (std::vector<Serial>{13, 12, 10}));
}

TEST_F(Designing, TheListsGiveTheToolbarItsPages)
{
    Write("walls.txt", "Walls\nColumns\n0 0 77 1 2 3 4 5 6 7 8 0 12 13 14 0 0\r\n0 1 0 1 2 3\n0 1 0 21 0 0 0 0 0 0 0 "
                       "31 32 33 34 35 36 64\n");
    // Designing began before walls.txt was written, so it begins again here to take in the new
    // lists.
    ReceiveChange(4);
    SetClientFeatureMask(1);
    const DesignLists& lists = design.Lists();
    constexpr auto kWalls = DesignCategory::Walls;

    // The middle row of numbers is too short and isn't counted as a style.
    EXPECT_EQ(lists.CountStyles(kWalls, 0), 2);
    EXPECT_EQ(lists.GetCategoryHeads(kWalls, 3).cells, DesignCells{5});
    // The alternate view puts 12 in place of 2 and 13 in place of 6, and keeps the other cells.
    EXPECT_EQ(lists.GetCategoryStyle(kWalls, 0, 0, true).cells, (DesignCells{1, 12, 3, 4, 5, 13, 7, 8}));
    EXPECT_EQ(lists.GetCategoryStyle(kWalls, 0, 1, true).cells, (DesignCells{31, 32, 35, 0, 33, 34, 36}));
    EXPECT_FALSE(lists.GetCategoryStyle(kWalls, 0, 1).IsAvailable());
    EXPECT_TRUE(lists.FindComponent(36)->isAlternate);
    EXPECT_EQ(lists.GetStaircaseMulti(5, 0), SampleMulti::kStaircase + 1);
    EXPECT_EQ(GetRoofTooltips(15, 1)[14], 1070689u);
    EXPECT_EQ(design.ComputeMaxComponents(), 237);
}

TEST_F(Designing, APieceIsSentOnceReplacesItsLikeAndKeepsToTheBorderRule)
{
    const int components = design.ComponentCount();
    EXPECT_TRUE(Use(DesignTool::Wall, kSouthWall, {-1, 2}));
    EXPECT_EQ(sent, Packets{Hex("D7 0019 00000001 0006 00 000000C8 00 FFFFFFFF 00 00000002 0A")});
    // The same piece already stands there, so nothing is sent.
    EXPECT_FALSE(Use(DesignTool::Wall, kSouthWall, {-1, 2}));

    tools.Arm(DesignTool::Wall, kEastWall);
    tools.ApplyToolAtCursor();
    // The cursor still points at the wall, and the wall takes this hue because the armed piece
    // would replace it.
    EXPECT_EQ(tools.GetDrawHue(Piece(kSouthWall, {-1, 2, 7})), 52);
    EXPECT_TRUE(Use(DesignTool::Piece, SampleArt::kDoorSouth, {-1, 2}));
    EXPECT_FALSE(Has(kSouthWall, {-1, 2, 7}));
    // The wall is gone again and the door counts as a fixture, so the number of components is back
    // where it began.
    EXPECT_EQ(design.ComponentCount(), components);
    EXPECT_EQ(design.FixtureCount(), 1);

    // The column at x = -3 refuses a south wall but takes an east wall. The row at y = 4 is for
    // stairs, which stand on the ground at 0 and are refused one row further in.
    EXPECT_FALSE(Use(DesignTool::Wall, kSouthWall, {-3, 0}));
    EXPECT_TRUE(Use(DesignTool::Wall, kEastWall, {-3, 0}));
    EXPECT_FALSE(Use(DesignTool::Wall, kSouthWall, {0, 4}));
    EXPECT_FALSE(Use(DesignTool::StairPiece, SampleArt::kStairs, {0, 3}));
    EXPECT_TRUE(Use(DesignTool::StairPiece, SampleArt::kStairs, {0, 4}));
    EXPECT_TRUE(Has(SampleArt::kStairs, {0, 4, 0}));
}

TEST_F(Designing, AFloorMustReachFromOneSupportToAnother)
{
    Use(DesignTool::Wall, kEastWall, {-3, 0});
    Use(DesignTool::Wall, kEastWall, {3, 0});
    GoToLevel(2);
    for (int x = -2; x <= 2; ++x)
        Use(DesignTool::Piece, kFloor, {x, 0});
    // The wall at x = -3 carries the tile next to it, but the middle of the row hangs on one side
    // alone.
    EXPECT_EQ(tools.GetDrawHue(Piece(kFloor, {-2, 0, 27})), std::nullopt);
    EXPECT_EQ(tools.GetDrawHue(Piece(kFloor, {0, 0, 27})), 43);
    EXPECT_FALSE(Commits());
    EXPECT_TRUE(textUi.HasShown("Illegal Floor!"));
    EXPECT_EQ(textUi.LastMessage(), "House not legal, not committing!");

    // The tile above the second wall joins the row to both supports, and the design becomes legal.
    Use(DesignTool::Piece, kFloor, {3, 0});
    EXPECT_TRUE(Commits());

    // A wall may hang one tile out from a carried one, but no farther.
    Use(DesignTool::Wall, kEastWall, {0, 0});
    Use(DesignTool::Wall, kEastWall, {0, 1});
    EXPECT_TRUE(Commits());
    Use(DesignTool::Wall, kEastWall, {0, 2});
    EXPECT_FALSE(Commits());
    EXPECT_TRUE(textUi.HasShown("Illegal Object!"));
}

TEST_F(Designing, ARoofGoesToTheChosenHeightAndErasedFloorLeavesBareGround)
{
    constexpr GraphicId kRoof = SampleArt::kTileRoof + 15;
    Use(DesignTool::Piece, kFloor, {1, 1});
    EXPECT_FALSE(Has(kBareFloorGraphic, {1, 1, 7}));
    tools.SetRoofMode(true);
    tools.AdjustRoofHeight(1);
    Erase(kFloor, {1, 1, 7});
    // Finding this piece at all shows that erasing the planks brought the bare ground back. The
    // ground itself can't be erased, so nothing is sent.
    Erase(kBareFloorGraphic, {1, 1, 7});
    EXPECT_TRUE(sent.empty());

    GoToLevel(2);
    Use(DesignTool::Piece, kRoof, {1, 1});
    // The last number is the height: one step up is 3, so above level 2 at 27 the roof stands at
    // 30.
    EXPECT_EQ(sent, Packets{Hex("D7 001E 00000001 0013 00 00000613 00 00000001 00 00000001 00 00000003 0A")});
    EXPECT_FALSE(Commits());
    EXPECT_TRUE(textUi.HasShown("Illegal Roof!"));
    Erase(kRoof, {1, 1, 30});
    // Byte 8 is the low half of the command, after the id, the length and the serial: 20 erases a
    // roof piece, where 19 placed it.
    EXPECT_EQ(sent.at(0)[8], 20);
    EXPECT_TRUE(Commits());
}

TEST_F(Designing, AStaircaseNeedsRoomAndIsErasedAsAWhole)
{
    const Records before = Pieces();
    for (int turns = 0; turns < 4; ++turns) {
        // Doubling the turn skips the diagonals, so the four staircases are tried in the four
        // straight directions.
        const TilePoint up = DirectionOffset(2 * turns);
        EXPECT_FALSE(Use(DesignTool::Staircase, SampleMulti::kStaircase + turns, up));
        // Erasing needs the pieces to be there, so the test stops if the staircase was refused.
        ASSERT_TRUE(Use(DesignTool::Staircase, SampleMulti::kStaircase + turns, -up));
        EXPECT_EQ(Pieces().size(), before.size() + 10);
        EXPECT_FALSE(Use(DesignTool::Staircase, SampleMulti::kStaircase + turns, -up));

        // Erasing one of the ten pieces takes the others along and gives the covered ground back.
        Erase(SampleArt::kStairs + 4, {up.x, up.y, 7});
        EXPECT_EQ(Pieces(), before);
    }
    GoToLevel(3);
    EXPECT_FALSE(Use(DesignTool::Staircase, SampleMulti::kStaircase, {0, 2}));
}

TEST_F(Designing, EndingQuitsOnceAndLeavesNothingBehind)
{
    const auto countTiles = [] { return WorldObjects::Get().onGround.Snapshot().size(); };
    const std::size_t withoutPlaceholders = countTiles();
    GoToLevel(2);
    // Starting again while designing keeps the window open, sends nothing and doesn't lay the 36
    // placeholders twice.
    ReceiveChange(4);
    EXPECT_TRUE(builder.open);
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_EQ(countTiles(), withoutPlaceholders + 6 * 6);

    for (int press = 0; press < 4; ++press)
        design.CycleLevelMode(1);
    const CTileObject& ground = Piece(kBareFloorGraphic, {0, 0, 7});
    EXPECT_EQ(ground.drawStyle, DrawStyle::Hidden);
    tools.Arm(DesignTool::Wall, kSouthWall);

    ReceiveChange(5);
    // The design was already ended by the packet, yet the two endings together send one quit.
    design.EndAndQuit();
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("D7 000A 00000001 000C 0A")});
    EXPECT_FALSE(builder.open || IsTargetMode() || world.housing.placement.IsActive());
    // The ground piece outlives the design, so a style left on Hidden would keep it out of sight.
    EXPECT_EQ(ground.drawStyle, DrawStyle::Normal);
    EXPECT_EQ(countTiles(), withoutPlaceholders);
}

TEST_F(Designing, ANewRevisionOfTheHouseBeingDesignedReappliesItsLevelModesAtOnce)
{
    GoToLevel(2);
    for (int press = 0; press < 4; ++press)
        design.CycleLevelMode(1);
    CTileObject& ground = Piece(kBareFloorGraphic, {0, 0, 7});
    ASSERT_EQ(ground.drawStyle, DrawStyle::Hidden);
    // Undone by hand, so that Hidden below can come only from the modes being applied again.
    ground.drawStyle = DrawStyle::Normal;
    // The modes return as soon as the revision is announced, before any new design has arrived.
    EXPECT_TRUE(AsksFor(8));
    EXPECT_EQ(ground.drawStyle, DrawStyle::Hidden);
}

TEST_F(Designing, AServersMoveToAnotherLevelShowsThatLevelsPlaceholders)
{
    const auto countTiles = [] { return WorldObjects::Get().onGround.Snapshot().size(); };
    const std::size_t onFirst = countTiles();
    const TilePos up = kPlot + TilePos{0, 0, GetLevelBand(2).low};
    // The move comes from the server and not from walking, and has to change the level all the
    // same.
    ReceivePacket(BeginPacket(PacketId::PlayerUpdate)
                      .U32(kPlayer)
                      .U16(kHumanBody)
                      .U8(0)
                      .U16(0)
                      .U8(0)
                      .U16(up.x)
                      .U16(up.y)
                      .U16(0)
                      .U8(0)
                      .U8(up.z));
    EXPECT_EQ(design.GetLevel(), 2);
    EXPECT_EQ(countTiles(), onFirst + 6 * 6);
}
