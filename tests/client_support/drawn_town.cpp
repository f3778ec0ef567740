/*
 * Builds a town in memory by calling the world's own update functions where a server's packets
 * would otherwise lead. The constructor sets up the view and the player, callers add items and
 * mobiles, and `Frame` composes and draws the result. New objects take their serials from the one
 * counter `lastSerial`.
 */
#include "client_support/drawn_town.h"

#include "net/network.h"
#include "settings/game_window.h"
#include "support/files/sample_folder.h"
#include "world/map/map_blocks.h"
#include "world/map/projection.h"
#include "world/objects/direction.h"
#include "world/objects/mobile_steps.h"
#include "world/world_update.h"

DrawnTown::DrawnTown() : TestCore(SampleDataFolder())
{
    // A record is added only when there is no shard connection yet.
    if (GetGameShardConnection() == nullptr)
        AddShardRecord(Network::Get().game);
    SetGameWindowSize(kLargeGameWindow);
    screen.Reset(kLargeGameWindow);
    EnterAt(SamplePlace::kStart);
    GetPlayer().SetHue(SampleHue::kSkin);
    GetPlayer().direction = kSouthEast;
    Dress(GetPlayer(), {{SampleArt::kShirt, SampleHue::kBlue},
                        {SampleArt::kPants, SampleHue::kGrey},
                        {SampleArt::kBoots},
                        {SampleArt::kShortHair, SampleHue::kHair}});
    Teleport(SamplePlace::kStart);
}

void DrawnTown::Teleport(TilePos position)
{
    RestartWalking(position);
    RunLogic();
}

void DrawnTown::StartStep(int direction)
{
    // A refused request leaves the queue as it was. Only growth shows that the last entry is the
    // new step, and that there is one to confirm.
    const std::size_t queued = world.walk.queue.size();
    RequestWalkStep(OctantOfDirection(direction), Pace::Walk);
    if (world.walk.queue.size() > queued)
        ConfirmWalkStep(world.walk.queue.back().sequence);
}

CItem& DrawnTown::Drop(GraphicId graphic, TilePos position, std::uint16_t amount)
{
    // The counter rises before use, so the first serial is 101 plus the item bit. Items and
    // mobiles share it, so no number is given out twice.
    return AddItem(kItemSerialBit | ++lastSerial, graphic, position, amount);
}

CMobile& DrawnTown::Spawn(BodyId body, TilePos position, int direction)
{
    // Bodies from `kMan` upwards get one of 50 skin hues, and lower ones get 0. This reads the
    // counter before it rises: at 107 the offset is 7, and the mobile becomes 108.
    const HueId hue = body >= SampleBody::kMan ? SampleHue::kSkin + lastSerial % 50 : 0;
    UpdateObjectFromServer({.serial = ++lastSerial,
                            .graphic = body,
                            .position = position,
                            .direction = static_cast<std::uint8_t>(direction),
                            .hue = hue});
    return *FindMobile(lastSerial);
}

CMobile& DrawnTown::SpawnPerson(TilePos position, int direction)
{
    constexpr HueId kShirtHues[] = {SampleHue::kRed, SampleHue::kGreen, SampleHue::kYellow};
    // The count before the spawn picks the clothes: with 3 mobiles present, the next is a man in
    // red. The mix repeats after six.
    const int number = world.objects.mobileCount;
    const bool woman = number % 2 == 0;
    CMobile& person = Spawn(woman ? SampleBody::kWoman : SampleBody::kMan, position, direction);
    Dress(person, {{SampleArt::kShirt, kShirtHues[number % 3]},
                   {woman ? SampleArt::kSkirt : SampleArt::kPants, SampleHue::kViolet},
                   {SampleArt::kBoots},
                   {woman ? SampleArt::kLongHair : SampleArt::kShortHair, SampleHue::kHair}});
    return person;
}

void DrawnTown::Dress(CMobile& mobile, std::initializer_list<Garment> garments)
{
    for (const Garment& garment : garments) {
        CItem& item = CreateItem(kItemSerialBit | ++lastSerial, garment.graphic);
        item.SetHue(garment.hue);
        // A mount's layer is named here. Other garments take theirs from the tile data.
        item.AttachToMobile(mobile,
                            garment.graphic == SampleArt::kHorseMount ? kLayerMount : item.GetTileData().quality);
    }
}

void DrawnTown::Nudge(CMobile& mobile, int direction)
{
    // Starts from the destination, not the place shown, so several nudges in a row add up. The
    // height follows the land of the new tile.
    TilePos to = StepFrom(mobile.GetDestination(), direction);
    to.z = GetLandZ(to.XY());
    QueueMobileMove(mobile, {to, mobile.graphic, static_cast<std::uint8_t>(direction), mobile.flags, mobile.hue});
}

Surface DrawnTown::Frame()
{
    ComposeFrame();
    DrawWorld(screen.View(), {});
    return screen.View().Clipped(Rect::At({}, GetGameWindowSize()));
}

Point DrawnTown::ViewPointOf(TilePos tile) const
{
    return GetFootPoint(tile) - viewport.scroll;
}
