/*
 * Carries a mobile from construction to the end of its death, with its equipment, server state,
 * action playback and place in the drawing order. The body number in `graphic` selects its death
 * action, step timing, ghost state and figurine art. Starting an action or changing the pose takes
 * the mobile out of the grid first and puts it back afterwards. Construction joins the mobile list
 * and raises the count; `Dismantle` leaves the list, and the count falls only in the destructor.
 */
#include "world/objects/mobile.h"

#include "data/anim_files.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "net/tick_clock.h"
#include "platform/random.h"
#include "seam/object_windows_ui.h"
#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "world/objects/bodies.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/movement_action.h"
#include "world/objects/world_objects.h"

namespace {

constexpr IdRange kGhostBodies[] = {{kManGhostBody, kWomanGhostBody}, {kElfManGhostBody, kElfWomanGhostBody}};

ActionAnimation GetDeathAnimation(BodyId body, bool fallsForward)
{
    // The first number is the forward fall: an animal plays 8 forwards and 12 backwards. Sea
    // monsters bypass this and have one action for both.
    const auto fall = [=](std::uint16_t forward, std::uint16_t backward) {
        return ActionAnimation{.action = fallsForward ? forward : backward, .frameCount = 5};
    };
    switch (CMobTypeTable::GetType(body)) {
    case MobType::Monster:
        return fall(2, 3);
    case MobType::SeaMonster:
        return {.action = 8, .frameCount = 15};
    case MobType::Animal:
        return fall(8, 12);
    default:
        return fall(21, 22);
    }
}

} // namespace

CMobile::CMobile(Serial serial, BodyId body, std::int8_t artIncrement)
    : CContainer(serial, body, artIncrement), lastUpdateTime(GetTickTimeMs())
{
    WorldObjects::Get().mobiles.PushFront(mobileLink_);
    ++WorldObjects::Get().mobileCount;
}

CMobile::~CMobile()
{
    // The last moment at which the pointer can leave `animating`; an entry left behind would
    // dangle once the memory is freed.
    std::erase(WorldObjects::Get().animating, this);
    --WorldObjects::Get().mobileCount;
}

void CMobile::Dismantle()
{
    mobileLink_.Unlink();
    CContainer::Dismantle();
    RemoveFromAnimatingSet(*this, true);
    WorldPresenter::Get().OnMobileDestroyed(*this);
    // An empty optional equals no serial, so the player goes on following when a newer object has
    // taken the serial over. A dying mobile is compared without its extra bit, which is how the
    // player came to know it.
    if (GetPlayer().followSerial == GetWindowSerial())
        GetPlayer().followSerial = 0;
    ReleaseEquipment();
}

CItem* CMobile::GetEquipment(int layer) const
{
    return layer >= 0 && layer < kLayerCount ? equipment_[layer] : nullptr;
}

void CMobile::ReleaseEquipment()
{
    for (CItem* item : equipment_) {
        // Releasing a worn item sets its slot to null through `LeaveParent` while this loop runs.
        // That is harmless to the iteration, since the array has a fixed size and no elements
        // move.
        if (item)
            item->Release();
    }
}

bool CMobile::HoldsLight(int layer) const
{
    const CItem* item = GetEquipment(layer);
    return item && TileFlags{item->GetTileFlags()}.Has(TileFlag::LightSource);
}

void CMobile::SetNotoriety(int value)
{
    notoriety_ = value;
    NotifyView(ObjectChange::Notoriety);
    Invalidate();
}

int CMobile::GetNotoriety() const
{
    // Reading has a side effect: a stored 103 returns 3 and also records for the whole world that
    // the server uses the larger scale. Nothing here resets that mark.
    if (notoriety_ >= 100)
        WorldObjects::Get().usesNotorietyScale = true;
    return notoriety_ % 100;
}

bool CMobile::IsHarmlessToAttack() const
{
    constexpr int kInnocent = 1;
    return IsPlayer() || GetNotoriety() != kInnocent;
}

bool CMobile::IsHarmlessToHelp() const
{
    constexpr IdRange kOutlaws[] = {{4, 6}};
    return IsPlayer() || !IsInRanges(GetNotoriety(), kOutlaws);
}

void CMobile::SetFlags(std::uint8_t serverFlags)
{
    // Reads the old flags, which the base call at the end replaces, so the windows hear of the
    // change from visible to hidden and not of repeated hidden flags.
    if (!IsPlayer() && !IsHidden() && (serverFlags & kHiddenFlag) != 0)
        ObjectWindowsUi::Get().OnMobileHidden(GetSerial());
    // Set before the base call, whose notice to the view would otherwise go out with the old mode.
    // A dead mobile does not enter war mode whatever the server's bit says.
    warMode = (serverFlags & kWarModeFlag) != 0 && !IsDead();
    CContainer::SetFlags(serverFlags);
}

bool CMobile::IsDead() const
{
    return dead_ || IsInRanges(graphic, kGhostBodies);
}

void CMobile::SetDead(bool dead)
{
    dead_ = dead;
    NotifyView(ObjectChange::Death);
    Invalidate();
}

void CMobile::BeginDeath(Serial corpse, bool fallsForward)
{
    // The player goes on as a ghost, under the same serial.
    if (!IsPlayer()) {
        // Serial 5 becomes 0x80000005. This has to precede the corpse link, which stores the
        // serial under which the dying mobile can be found later.
        SetSerial(GetSerial() | kDyingSerialBit);
        if (corpse != 0)
            AddCorpseLink({corpse, GetSerial(), direction, fallsForward});
    }
    PlayAnimation(GetDeathAnimation(graphic, fallsForward));
    dying = true;
}

void CMobile::PlayAnimation(const ActionAnimation& animation)
{
    WorldPresenter2D* presenter = WorldPresenter2D::Find();
    if (!GetParent() && !(presenter && presenter->RecordAction(*this, animation)))
        StartAnimation(animation);
}

void CMobile::StartAnimation(const ActionAnimation& animation)
{
    lastUpdateTime = GetTickTimeMs();
    RemoveFromGrid();
    action = {animation, true, RandomInt(2) == 0};
    // A backward action starts on its last frame and last repeat: with 5 frames it begins at 4.
    if (action.backward) {
        action.frame = action.frameCount - 1;
        action.repeatIndex = action.repeatCount - 1;
    }
    AddToAnimatingSet(*this);
    AddToGrid();
}

bool CMobile::StopAnimation()
{
    // With no action running the set is not touched and the result is false. After true the caller
    // must not use the mobile again.
    return action.running && RemoveFromAnimatingSet(*this, false);
}

void CMobile::SetPose(int poseAction, int poseFrame)
{
    lastUpdateTime = GetTickTimeMs();
    RemoveFromGrid();
    pose = {poseAction, poseFrame};
    action.running = false;
    AddToGrid();
}

void CMobile::ClearPose()
{
    RemoveFromGrid();
    pose.reset();
    AddToGrid();
}

int CMobile::GetStepFrames()
{
    constexpr BodyId kFallbackBody = 50;
    if (graphic >= kBodyLimit)
        SetGraphic(kFallbackBody);
    const AnimInfo timing = GetAnimInfo(graphic);
    // The division comes first, so only whole units of 11 lengthen the fall: a drop of 25 adds 25
    // / 11 * 2 = 4 ticks. Walking time is the base even for a running mobile.
    if (dropHeight != 0)
        return timing.walk + dropHeight / 11 * 2;
    return running ? timing.run : timing.walk;
}

TilePos CMobile::GetDestination() const
{
    return queuedMoves.empty() ? Position() : queuedMoves.back().position;
}

void CMobile::PlaceAt(TilePos position)
{
    // Start and end of the step are made equal, so a mobile that is placed is not taken to be on
    // its way from an older position.
    previousPosition = position;
    drawZ = position.z;
    CContainer::PlaceAt(position);
}

void CMobile::AddToGrid()
{
    CContainer::AddToGrid();
    if (IsPlaced())
        PlayFootsteps(*this);
}

TilePoint CMobile::GetSortTile() const
{
    // During a step the mobile sorts in the tile with the larger coordinates, so that neither
    // tile's ground covers it. A step from (10, 11) to (10, 10) has the opposite offset (0, 1) and
    // sorts in (10, 11), where it began. The reverse step clamps (0, -1) to (0, 0) and sorts in
    // (10, 11) too, where it ends.
    const TilePoint front = stepFramesLeft != 0 ? GetFrontOfStep(OppositeDirection(direction)) : TilePoint{};
    return {x + front.x, y + front.y};
}

TilePoint CMobile::GetFrontOfStep(int towardsOtherTile)
{
    const TilePoint offset = DirectionOffset(towardsOtherTile);
    return {std::max(offset.x, 0), std::max(offset.y, 0)};
}

std::optional<GraphicId> CMobile::GetArtGraphic() const
{
    const GraphicId art = GetFigurineArtForBody(graphic);
    return art != 0 ? std::optional(art) : std::nullopt;
}

bool IsFemaleGhostBody(BodyId body)
{
    return body == kWomanBody || body == kElfWomanBody;
}

GraphicId GetFigurineArtForBody(BodyId body)
{
    struct Row {
        IdRange bodies;
        GraphicId art;
        bool consecutive = false; ///< Each body has the art after that of the one before.
    };
    constexpr Row kFigurines[] = {
        {{1}, 8415},
        {{2}, 8408},
        {{12}, 8406},
        {{14}, 8407},
        {{18}, 8408},
        {{46}, 8406},
        {{49}, 8406},
        {{59, 61}, 8406},
        {{103, 104}, 8406},
        {{106}, 8406},
        {{107, 113}, 8407},
        {{135}, 8415},
        {{166}, 8407},
        {{180}, 8406},
        {{200, 239}, 8420, true},
        {{240, 255}, 10083, true},
        {{256, 267}, 11650, true},
        {{269, 279}, 11662, true},
        {{300, 319}, 9760, true},
        {{kManBody, kWomanBody}, 8416, true},
        {{746}, 9742},
        {{747}, 9770},
        {{783}, 9730},
        {{785}, 9742},
        {{804}, 9730},
        {{807, 808}, 9730},
    };
    // The first row that covers the body wins. Body 205 lies in the consecutive row from 200 and
    // gets 8420 + 5 = 8425; body 60 gets the plain 8406 of its row. A body in no row ends at 0,
    // which `GetArtGraphic` turns into an empty result.
    for (const Row& row : kFigurines) {
        if (body >= row.bodies.first && body <= row.bodies.last)
            return row.art + (row.consecutive ? body - row.bodies.first : 0);
    }
    return 0;
}
