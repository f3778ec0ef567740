// A house of the player's own to customize, a deed that shows a placement preview, and a boat at the pier.

#include "sample_data/multi_plans.h"
#include "test_server/scene/features.h"
#include "world/housing/house_design.h"

#include <list>

namespace {

// Lets the player customize one house and place foundations from a deed. OwnHouse keeps three
// designs: the one being edited, a backup, and the one last built. Begin opens a session, typed
// commands edit the working design, and End closes the session by going back to the built one,
// which a commit has replaced just before. The revision number tells the client whether its own
// copy is out of date. The deed works apart from this: it sends a placement cursor, and the target
// that comes back adds a foundation.
constexpr GraphicId kFirstMultiGraphic = 0x4000;
constexpr int kReach = SampleMulti::kFoundationReach;
// One tile beyond the row of stairs that PlanBareHouse puts at kReach + 1.
constexpr TilePos kDoorstep = SamplePlace::kFreePlot + TilePos{0, kReach + 2, 0};
// Comes back with the target, which tells the deed's cursor from others.
constexpr std::uint32_t kPlacementCursor = 0x99;
constexpr std::uint8_t kBeginCustomization = 4;
constexpr std::uint8_t kEndCustomization = 5;

/// Pieces that come and go together: a staircase, or a single one.
using Design = std::list<MultiPlan>;

/// The server has no tile data, but it knows the sample's floors.
bool IsFloor(GraphicId graphic)
{
    return graphic == SampleMulti::kBareFloor || (graphic >= SampleArt::kPlankFloor && graphic <= SampleArt::kDeck);
}

// Every piece is a group of its own, so it can be replaced or erased alone. The stairs run from 1
// - kReach to kReach: with a reach of 3, that is six of them, from -2 to 3.
Design PlanBareHouse()
{
    Design design;
    for (const RawMultiPiece& piece : PlanFoundation())
        design.push_back({piece});
    for (int x = 1 - kReach; x <= kReach; ++x)
        design.push_back({{SampleArt::kStairs, {x, kReach + 1, 0}}});
    return design;
}

int ReadNumber(PacketReader& packet)
{
    packet.Skip(1); // The argument's type.
    return packet.I32();
}

/// Believes the client: only a commit or a request for the design shows whether both came to the same house.
class OwnHouse {
public:
    explicit OwnHouse(Scene& scene)
        : scene_(scene), item_(scene.AddItem({.name = "your house",
                                              .graphic = kFirstMultiGraphic + SampleMulti::kFoundation,
                                              .position = SamplePlace::kFreePlot}))
    {
        // Tells the client the current revision, so that it can ask for the design if it holds
        // another. The callback keeps `this`, so the house must stay where it was made.
        item_.onDescribed = [this] {
            scene_.Send(BeginExtendedPacket(ExtendedCommand::HouseRevision).U32(item_.serial).U32(revision_));
        };
    }

    void Begin()
    {
        GoToLevel(1, SamplePlace::kFreePlot);
        SendChange(kBeginCustomization);
        customizing_ = true;
    }

    // Sends the working design, which outside a session is the same as the built one.
    void SendDesign()
    {
        // The records are gathered first because their count and length go before them. One record
        // takes 5 bytes, so 40 pieces make 200.
        ByteWriter records(std::endian::big);
        for (const MultiPlan& group : working_) {
            for (const RawMultiPiece& piece : group)
                records.U16(piece.graphic).U8(piece.offset.x).U8(piece.offset.y).U8(piece.offset.z);
        }
        ByteWriter packet = BeginPacket(PacketId::HouseDesign).U8(0).U8(0).U32(item_.serial).U32(revision_);
        scene_.Send(packet.U16(records.Length() / 5).U16(records.Length()).Append(records.Data()));
    }

    void HandleCommand(PacketReader packet)
    {
        packet.Skip(sizeof(Serial));
        const auto command = static_cast<DesignCommand>(packet.U16());
        const int subject = ReadNumber(packet);
        const auto graphic = static_cast<GraphicId>(subject);
        // Braces keep the reads in the order x, y, z.
        const TilePos at{ReadNumber(packet), ReadNumber(packet), ReadNumber(packet)};
        // Turns a height within the level into one within the house. The row of stairs beyond the
        // reach belongs to the ground, so level 0 counts there whatever level is being edited.
        const TilePos onLevel = at + TilePos{0, 0, GetLevelBand(at.y > kReach ? 0 : level_).low};
        // Commands of other features come in the same packet and end here unless a session is
        // open.
        if (!customizing_)
            return;

        switch (command) {
        case DesignCommand::Place:
        case DesignCommand::PlaceRoof:
            return Place({graphic, onLevel});
        case DesignCommand::PlaceStaircase:
            return PlaceStaircase(subject, onLevel);
        case DesignCommand::Erase:
        case DesignCommand::EraseRoof:
            // Takes `at` and not `onLevel`: the height sent for an erased piece is already that
            // within the house.
            return Erase({graphic, at});
        case DesignCommand::SwitchLevel:
            // Levels run from 1 to 3, so 0 becomes 1 and 9 becomes 3. The player keeps their place
            // on the plot.
            return GoToLevel(std::clamp(subject, 1, 3), scene_.Player().position);
        case DesignCommand::Backup:
            backup_ = working_;
            return scene_.Tell("The design is backed up.");
        case DesignCommand::Restore:
            // Replace takes a copy, so the same backup can be restored again.
            return Replace(backup_);
        case DesignCommand::Synch:
            // The pieces stay as they are, but the client gets them anew under a higher revision.
            return Replace(working_);
        case DesignCommand::Clear:
            return Replace(PlanBareHouse());
        case DesignCommand::Revert:
            return Replace(built_);
        case DesignCommand::Commit:
            // Has to come before End, which replaces the working design with the built one. Quit
            // leaves this out and so drops the edits.
            built_ = working_;
            scene_.Tell("Your house is built.");
            return End();
        case DesignCommand::Quit:
            return End();
        default:
            return;
        }
    }

private:
    void SendChange(std::uint8_t change)
    {
        scene_.Send(BeginExtendedPacket(ExtendedCommand::HouseDesignChange).U32(item_.serial).U8(change).Zeros(7));
    }

    void GoToLevel(int level, TilePos place)
    {
        level_ = level;
        // The revision that comes with the surroundings must not match the design that the client has edited.
        revision_ += kRevisionsPerVisit;
        // The height of the level is counted from the house, not from the player's present height.
        scene_.Teleport({place.x, place.y, item_.position.z + GetLevelBand(level).low});
    }

    void End()
    {
        customizing_ = false;
        SendChange(kEndCustomization);
        Replace(built_);
        scene_.Teleport(kDoorstep);
    }

    void Replace(Design design)
    {
        working_ = std::move(design);
        revision_ += kRevisionsPerVisit;
        SendDesign();
    }

    // A new piece takes the place of one at the same offset, but floors and other pieces do not
    // displace each other, so a wall can stand on a floor tile. A group is judged by its first
    // piece: a staircase goes as a whole if its first piece is hit, and no group may be empty.
    void Place(const RawMultiPiece& piece)
    {
        working_.remove_if([&](const MultiPlan& group) {
            return group[0].offset == piece.offset && IsFloor(group[0].graphic) == IsFloor(piece.graphic);
        });
        working_.push_back({piece});
    }

    void PlaceStaircase(int multiId, TilePos at)
    {
        // The multi's number becomes an index from 0 to 3: kStaircase + 2 gives 2, and numbers
        // outside the range go to the nearest end.
        MultiPlan staircase = PlanStaircase(std::clamp(multiId - SampleMulti::kStaircase, 0, 3));
        for (RawMultiPiece& piece : staircase)
            piece.offset = piece.offset + at;
        // Kept as one group, so that erasing any step takes the whole staircase away.
        working_.push_back(staircase);
    }

    void Erase(const RawMultiPiece& erased)
    {
        working_.remove_if([&](const MultiPlan& group) {
            return std::ranges::any_of(group, [&](const RawMultiPiece& piece) {
                return piece.graphic == erased.graphic && piece.offset == erased.offset;
            });
        });
        // Erasing a floor tile on the lowest floor uncovers the bare floor instead of leaving a
        // hole. Bare floor that is erased is thus put back at once.
        if (IsFloor(erased.graphic) && erased.offset.z == SampleMulti::kFloorZ)
            working_.push_back({{SampleMulti::kBareFloor, erased.offset}});
    }

    /// More than the client adds by its own edits.
    static constexpr std::uint32_t kRevisionsPerVisit = 100'000;

    Scene& scene_;
    SceneObject& item_;
    // The order matters: members are initialized as declared, and the two below copy this one.
    Design built_ = PlanBareHouse();
    Design working_ = built_;
    Design backup_ = built_;
    std::uint32_t revision_ = 1;
    int level_ = 1;
    bool customizing_ = false;
};

void AddDeed(Scene& scene)
{
    const auto ask = [&scene](SceneObject&) {
        ByteWriter packet = BeginPacket(PacketId::MultiPlacement).U8(1).U32(kPlacementCursor).Zeros(12);
        scene.Send(packet.U16(SampleMulti::kFoundation).Zeros(6));
    };
    scene.AddItem({.name = "a deed for a foundation",
                   .graphic = SampleArt::kDeed,
                   .position = {110, 110, 0},
                   .parent = GetBackpack(scene).serial,
                   .onDoubleClick = ask});
    scene.On(PacketId::Target, [&scene](PacketReader packet) {
        packet.Skip(1);
        const std::uint32_t cursor = packet.U32();
        packet.Skip(1 + sizeof(Serial));
        const TilePos at{packet.I16(), packet.I16(), packet.I16()};
        // A cancelled cursor comes back with a negative x and adds nothing.
        if (cursor == kPlacementCursor && at.x >= 0)
            scene.AddItem(
                {.name = "a foundation", .graphic = kFirstMultiGraphic + SampleMulti::kFoundation, .position = at});
    });
}

} // namespace

void AddHousing(Scene& scene)
{
    // The handlers and the sign share the house and keep it alive.
    const auto house = std::make_shared<OwnHouse>(scene);
    scene.On(ExtendedCommand::HouseDesignRequest, [house](PacketReader) { house->SendDesign(); });
    scene.On(PacketId::TypedCommand, [house](PacketReader packet) { house->HandleCommand(packet); });
    scene.OnCommand(".house", "customize your house", [house](std::string_view) { house->Begin(); });
    // The stairs begin at 1 - kReach, so the sign stands in their row, just west of the first.
    scene.AddItem({.name = "the sign of your house",
                   .graphic = SampleArt::kSign,
                   .position = kDoorstep + TilePos{-kReach, -1, 0},
                   .onDoubleClick = [house](SceneObject&) { house->Begin(); }});

    scene.AddItem(
        {.name = "a boat", .graphic = kFirstMultiGraphic + SampleMulti::kBoat, .position = SamplePlace::kMooring});
    AddDeed(scene);
}
