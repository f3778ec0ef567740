// A mahjong table on the square. It deals, and then echoes what the player does: nobody else moves, and nobody wins.

#include <array>
#include <random>
#include <utility>

#include "mahjong/commands.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

constexpr int kSeats = 4;
// 34 kinds of four copies. The hands take 4 * 13 = 52 tiles and the wall the other 84. A tile's id
// travels as one byte, so there can be no more than 256.
constexpr int kTileCount = 136;
constexpr int kCopiesOfEachTile = 4;
constexpr int kHandSize = 13;
constexpr int kWallStacks = 17;
constexpr int kStartingScore = 30'000;
constexpr int kBoardSide = 670;
constexpr Size kTile{20, 30};
constexpr int kFaceUp = 0x10;

// The client receives these numbers as they are, so their order is part of the packet.
enum SeatState { kEmpty, kActive, kTilesOnly };

struct Seat {
    Serial serial = 0;
    SeatState state = kEmpty;
    std::string name;
    std::int64_t score = kStartingScore;
    std::uint32_t flags = 0;
};

// A tile's id is its index in tiles_. The ids stay with the places, and each deal spreads the
// values over them anew.
struct Tile {
    int value = 0;
    Point at;
    int level = 0;
    int direction = 0;
    bool faceUp = false;
};

/// The tile that stands before a seat, `along` pixels from its left hand and `inset` pixels from its edge.
Tile PlaceBefore(int seat, int along, int inset)
{
    // Seats 2 and 3 look at the board from the other side, so their left hand is at the far end.
    // For `along` 205 and `inset` 5, mirrored is 670 - 205 - 20 = 445 and far is 670 - 5 - 30 =
    // 635.
    const int mirrored = kBoardSide - along - kTile.width;
    const int far = kBoardSide - inset - kTile.height;
    // Seats 0 to 3 sit at the left, bottom, right and top edge. With the numbers above, seat 1
    // gets (205, 635) and seat 3 gets (445, 5).
    const Point corners[] = {{inset, along}, {along, far}, {far, mirrored}, {mirrored, inset}};
    return {.at = corners[seat], .direction = seat};
}

// The braces make sure that x is read before y; as arguments in parentheses the two reads could
// happen in either order.
Point ReadPoint(ByteReader& packet)
{
    return {packet.U16(), packet.U16()};
}

// Holds the whole state of the game. A request changes it and then the part it touched is sent
// again, so the client shows what is stored here.
class Table {
public:
    // Deal can run here because all members, also those declared below, have their first values by
    // then.
    Table(Scene& scene, Serial serial) : scene_(scene), serial_(serial) { Deal(); }

    // The player's serial and name are filled in at each opening, into whichever seat is the own
    // one at that time.
    void Open()
    {
        seats_[ownSeat_].serial = scene_.Player().serial;
        seats_[ownSeat_].name = scene_.Player().name;
        scene_.Send(Begin(MahjongUpdate::Open));
        SendPlayers();
        SendTiles();
        SendTable();
        scene_.Tell("Your hand is at the bottom edge. Drag the board by its felt if that is out of sight.");
    }

    void Handle(PacketReader packet)
    {
        if (packet.U32() != serial_)
            return;
        // The two Change methods return false before they read anything if the request is not
        // theirs, so the next one finds the packet untouched. A request that nobody knows is
        // dropped.
        const MahjongRequest request{packet.U16()};
        if (request == MahjongRequest::MoveTile)
            MoveTile(packet);
        else if (request == MahjongRequest::TableAction1)
            DealAnew();
        else if (ChangePlayers(request, packet))
            SendPlayers();
        else if (ChangeTable(request, packet))
            SendTable();
    }

private:
    int Random(int count) { return static_cast<int>(random_() % count); }

    // Lays out the places first and the values last. Ids 0 to 51 are the hands, 13 for each seat,
    // and only the hand of the own seat lies open.
    void Deal()
    {
        tiles_.clear();
        for (int seat = 0; seat < kSeats; ++seat) {
            for (int i = 0; i < kHandSize; ++i) {
                tiles_.push_back(PlaceBefore(seat, 205 + i * kTile.width, 5));
                tiles_.back().faceUp = seat == ownSeat_;
            }
        }
        // Two tiles make a stack, the odd one on top. The 84 tiles give 42 stacks: 17 before seat
        // 0, 17 before seat 1 and 8 before seat 2.
        for (int i = 0; std::ssize(tiles_) < kTileCount; ++i) {
            const int stack = i / 2;
            tiles_.push_back(PlaceBefore(stack / kWallStacks, 165 + stack % kWallStacks * kTile.width, 115));
            tiles_.back().level = i % 2;
        }
        // Shuffles while it fills: each new value changes places with a random one among those so
        // far, itself included. Values run from 1 to 34, four of each.
        for (int i = 0; i < kTileCount; ++i) {
            tiles_[i].value = 1 + i / kCopiesOfEachTile;
            std::swap(tiles_[i].value, tiles_[Random(i + 1)].value);
        }
    }

    void DealAnew()
    {
        Deal();
        SendTiles();
    }

    void MoveTile(ByteReader& packet)
    {
        const int id = packet.U8();
        // The byte can be as high as 255, but the ids end at 135.
        if (id >= kTileCount)
            return;
        // Each new value follows the old one.
        Tile& tile = tiles_[id];
        packet.Skip(1);
        tile.direction = packet.U8();
        packet.Skip(1);
        tile.faceUp = packet.U8() != 0;
        // The old point and the old level, 2 + 2 + 1 bytes, stand together before the new ones.
        packet.Skip(5);
        tile.at = ReadPoint(packet);
        tile.level = packet.U8();

        ByteWriter echo = Begin(MahjongUpdate::Tile);
        WriteTile(echo, id);
        scene_.Send(echo);
    }

    // Returns whether the request was one of these, which tells Handle to send the players again.
    bool ChangePlayers(MahjongRequest request, ByteReader& packet)
    {
        switch (request) {
        case MahjongRequest::GivePoints: {
            // The remainder keeps any byte within the table: 6 becomes seat 2.
            Seat& receiver = seats_[packet.U8() % kSeats];
            const std::uint32_t amount = packet.U32();
            // The scores are signed and wider than the amount, so a giver may fall below zero:
            // 30000 less 40000 is kept as -10000. Points given to the own seat cancel out.
            receiver.score += amount;
            seats_[ownSeat_].score -= amount;
            scene_.Tell("You pass " + std::to_string(amount) + " points across the table.");
            return true;
        }
        case MahjongRequest::TableAction2:
            for (Seat& seat : seats_)
                seat.score = kStartingScore;
            return true;
        case MahjongRequest::SeatAction1: {
            // The whole seats change places, so score and flags move with the player. The tiles
            // stay as they lie; only the next deal opens the hand of the new seat.
            const int left = std::exchange(ownSeat_, packet.U8() % kSeats);
            std::swap(seats_[left], seats_[ownSeat_]);
            return true;
        }
        case MahjongRequest::SeatAction2:
            seats_[packet.U8() % kSeats] = {};
            return true;
        case MahjongRequest::PlayerFlags:
            seats_[ownSeat_].flags = packet.U32();
            return true;
        default:
            return false;
        }
    }

    bool ChangeTable(MahjongRequest request, ByteReader& packet)
    {
        switch (request) {
        case MahjongRequest::RollDice:
            dice_ = {1 + Random(6), 1 + Random(6)};
            scene_.Tell("You roll " + std::to_string(dice_[0]) + " and " + std::to_string(dice_[1]) + ".");
            return true;
        case MahjongRequest::OptionFlags:
            options_ = packet.U32();
            return true;
        case MahjongRequest::MoveWallBreak:
            wallBreak_ = ReadPoint(packet);
            return true;
        // The request has direction, wind and point in this order, while SendTable writes the wind
        // first and the direction last.
        case MahjongRequest::MoveDealer:
            dealerDirection_ = packet.U8();
            wind_ = packet.U8();
            dealer_ = ReadPoint(packet);
            return true;
        default:
            return false;
        }
    }

    ByteWriter Begin(MahjongUpdate update) const
    {
        return BeginPacket(PacketId::Mahjong).U32(serial_).U16(static_cast<int>(update));
    }

    void SendPlayers()
    {
        ByteWriter packet = Begin(MahjongUpdate::Players).U16(kSeats);
        for (int i = 0; i < kSeats; ++i) {
            const Seat& seat = seats_[i];
            packet.U32(seat.serial).U8(seat.state).U8(i).U32(seat.score).U32(seat.flags).FixedText(seat.name, 30).U8(0);
        }
        scene_.Send(packet);
    }

    // A tile that lies face down is sent with value 0, so the client never learns what it is
    // before it is turned.
    void WriteTile(ByteWriter& packet, int id) const
    {
        const Tile& tile = tiles_[id];
        packet.U8(id).U8(tile.faceUp ? tile.value : 0).U16(tile.at.x).U16(tile.at.y);
        packet.U8(tile.level).U8(tile.direction).U8(tile.faceUp ? kFaceUp : 0);
    }

    void SendTiles()
    {
        ByteWriter packet = Begin(MahjongUpdate::Tiles).U16(kTileCount);
        for (int id = 0; id < kTileCount; ++id)
            WriteTile(packet, id);
        scene_.Send(packet);
    }

    void SendTable()
    {
        ByteWriter packet = Begin(MahjongUpdate::Table).U32(options_).U8(dice_[0]).U8(dice_[1]);
        packet.U8(wind_).U16(dealer_.x).U16(dealer_.y).U8(dealerDirection_);
        scene_.Send(packet.U16(wallBreak_.x).U16(wallBreak_.y));
    }

    Scene& scene_;
    Serial serial_;
    // Nothing seeds it, so every start of the server deals the same sequence of hands.
    std::minstd_rand random_;
    /// The three others are only names: no mobile has their serials.
    std::array<Seat, kSeats> seats_{
        {{0xF01, kTilesOnly, "Old Wen"}, {0, kActive}, {0xF02, kTilesOnly, "Marisol"}, {0xF03, kTilesOnly, "Quill"}}};
    // Must be the seat that seats_ marks as kActive, the one at the bottom edge.
    int ownSeat_ = 1;
    std::vector<Tile> tiles_;
    std::uint32_t options_ = 0;
    std::array<int, 2> dice_{3, 5};
    int wind_ = 1;
    Point dealer_{100, 590};
    int dealerDirection_ = 1;
    Point wallBreak_{528, 312};
};

} // namespace

void AddMahjongTable(Scene& scene)
{
    SceneObject& item = scene.AddItem({.name = "a mahjong table",
                                       .graphic = SampleArt::kMahjongTable,
                                       .position = SamplePlace::kStart + TilePos{5, 3, 0}});
    // The table needs the item's serial, which exists only after AddItem, so the double click is
    // attached afterwards.
    const auto table = std::make_shared<Table>(scene, item.serial);
    item.onDoubleClick = [table](SceneObject&) { table->Open(); };
    scene.On(PacketId::Mahjong, [table](PacketReader packet) { table->Handle(packet); });
}
