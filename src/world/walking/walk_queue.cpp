/*
 * Keeps the player's steps from the request until both the screen and the server are done with
 * them. A request is resolved by the movement rules, queued under a sequence number and sent; the
 * walk driver shows it, and `Acknowledge` matches the reply. Entries before `walk.position` were
 * shown and await their reply, the rest are still to be shown. The view centre moves on
 * acknowledgement only, so it trails the shown player. When the two sides disagree,
 * `Resynchronise` blocks walking until `StartAfresh`.
 */
#include "world/walking/walk_queue.h"

#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "seam/object_windows_ui.h"
#include "seam/program_traits.h"
#include "seam/world_presenter_2d.h"
#include "settings/play_settings.h"
#include "world/housing/house_design.h"
#include "world/map/map_state.h"
#include "world/map/roof_clip.h"
#include "world/objects/direction.h"
#include "world/objects/world_objects.h"
#include "world/walking/movement_rules.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_driver.h"

namespace {

constexpr int kFallHeight = 11;
/// In the player's movement flags.
constexpr std::uint8_t kCannotRunFlag = 0x02;

bool WantsToRun(Pace pace)
{
    const CPlayerMobile& player = GetPlayer();
    // Overrides every wish to run, even the option. The dead are exempt from the stamina limit.
    if ((player.movementFlags & kCannotRunFlag) != 0 || (!player.IsDead() && player.stamina.current <= 1))
        return false;
    return PlaySettings::Get().alwaysRun || pace == Pace::Run ||
           (pace == Pace::ByCursor && WalkState::Get().cursorIsFar);
}

/// Notes that the player tried to walk, and tells whether a step could be queued now.
bool BeginRequest(WalkState& walk)
{
    // Noted even when the request is then refused.
    walk.lastRequestSeconds = GetTickTimeSeconds();
    return !walk.blocked && walk.queue.size() < kMaxQueuedSteps && IsLoggedIn();
}

/// None when the step would neither move nor turn the player.
std::optional<WalkStep> QueueStep(WalkState& walk, const ResolvedStep& resolved, Pace pace)
{
    const int playerZ = GetPlayer().z;
    WalkStep step{.direction = resolved.direction,
                  .facingBefore = GetQueuedFacing(),
                  .z = resolved.z.value_or(playerZ),
                  .sequence = walk.nextSequence,
                  .running = WantsToRun(pace)};
    // Leaves before a sequence number is used up, so a barred move leaves no hole in the
    // numbering.
    if (step.IsMove() && !resolved.z)
        return std::nullopt;
    // A drop from 20 to 9 is 11 and counts as a fall; 20 to 10 does not.
    step.falls = step.IsMove() && playerZ - step.z >= kFallHeight;
    walk.queue.push_back(step);

    // Sequence 0 tells the server that we start afresh.
    if (++walk.nextSequence == 0)
        walk.nextSequence = 1;
    return step;
}

void SendStep(WalkState& walk, const ResolvedStep& resolved, Pace pace)
{
    const std::optional<WalkStep> step = QueueStep(walk, resolved, pace);
    if (!step)
        return;
    const auto direction = static_cast<std::uint8_t>(step->direction | (step->running ? kRunningBit : 0));
    SendPacket(BuildWalkRequest(direction, step->sequence, GetPlayer().TakeFastWalkKey()));
    ++walk.unacknowledged;
    ObjectWindowsUi::Get().CloseBankContainer();
    ObjectWindowsUi::Get().CloseUnreachableWindows();
}

void EmptyQueue(WalkState& walk)
{
    // `position` indexes the queue, so the two must be reset together.
    walk.queue.clear();
    walk.position = 0;
}

void Resynchronise(WalkState& walk)
{
    // Repeated mismatches send no second packet while the flag is set.
    if (!walk.resyncSent)
        SendPacket(BuildWalkResyncPacket());
    walk.resyncSent = true;
    walk.blocked = true;
    EmptyQueue(walk);
}

void Acknowledge(WalkState& walk, std::uint8_t sequence)
{
    const auto step = std::ranges::find(walk.queue, sequence, &WalkStep::sequence);
    if (step == walk.queue.end()) {
        Resynchronise(walk);
        return;
    }
    if (step->acknowledged)
        return;

    // Copied because the branches below may erase the step or clear the queue, and the view centre
    // still needs it.
    const WalkStep confirmed = *step;
    const auto index = static_cast<std::size_t>(step - walk.queue.begin());
    // With steps 5, 6, 7 queued and `position` 2, a reply to 7 only marks it, and the driver
    // erases it once shown. A reply to 5 removes it and lowers `position` to 1. A reply to 6 while
    // 5 is still waiting is out of order.
    if (index >= walk.position) {
        step->acknowledged = true;
    } else if (index > 0) {
        Resynchronise(walk);
    } else {
        walk.queue.erase(step);
        --walk.position;
    }
    if (confirmed.IsMove()) {
        const TilePoint offset = DirectionOffset(confirmed.direction);
        MoveMapCenter(offset, confirmed.z);
    }
}

void StartAfresh(WalkState& walk)
{
    EmptyQueue(walk);
    walk.nextSequence = 0;
    walk.unacknowledged = 0;
    walk.blocked = false;
    walk.framesElapsed = 0;
    walk.fall.reset();
    GetPlayer().stepOffset = {};
    // A path is walked by its directions, which lead astray from any other start.
    PathWalker::Get().path.clear();
}

} // namespace

TilePos GetQueuedPosition()
{
    TilePos position = GetViewCenter();
    for (const WalkStep& step : WalkState::Get().queue) {
        // Acknowledged steps are already part of the view centre; counting them here would move
        // the player twice.
        if (step.IsMove() && !step.acknowledged)
            position = StepFrom({position.x, position.y, step.z}, step.direction);
    }
    return position;
}

int GetQueuedFacing()
{
    const std::vector<WalkStep>& queue = WalkState::Get().queue;
    // The last queued step decides, whether it is a move or a turn.
    return queue.empty() ? GetPlayer().direction & kDirectionMask : queue.back().direction;
}

void ResetWalkQueue()
{
    WalkState& walk = WalkState::Get();
    StartAfresh(walk);
    walk.waitForAcknowledgement = false;
    GetPlayer().frameCounter = 0;
    GetPlayer().running = false;
}

void WalkTowards(int octant, Pace pace)
{
    StopFollowing();
    const WalkState& walk = WalkState::Get();
    // Steps that were shown but not yet acknowledged do not hold back a new one.
    if (!walk.blocked && walk.CurrentStep() == nullptr)
        RequestWalkStep(octant, pace);
}

void WalkByKey(int octant, bool run, bool isRepeat)
{
    StopFollowing();
    (isRepeat ? WalkTowards : RequestWalkStep)(octant, run ? Pace::Run : Pace::Walk);
}

void RequestWalkStep(int octant, Pace pace)
{
    WalkState& walk = WalkState::Get();
    if (!BeginRequest(walk))
        return;
    // `StepAlongPath` comes in here directly, since `WalkTowards` would end following and clear
    // the path.
    const ResolvedStep resolved = ResolveStep(DirectionOfOctant(octant));
    if (resolved.z || ProgramTraits::Get().turnsIntoBarredSteps)
        SendStep(walk, resolved, pace);
}

void RequestTurn(int octant)
{
    WalkState& walk = WalkState::Get();
    // Passing no height is what prevents a move: if the player already faces that way, `QueueStep`
    // returns nothing and no packet is sent.
    if (BeginRequest(walk))
        SendStep(walk, {DirectionOfOctant(octant), std::nullopt}, Pace::ByCursor);
}

void ConfirmWalkStep(std::uint8_t sequence)
{
    WalkState& walk = WalkState::Get();
    // Held at 0, since only steps sent by `SendStep` are counted.
    walk.unacknowledged = std::max(walk.unacknowledged - 1, 0);
    Acknowledge(walk, sequence);
}

void RestartWalking(std::optional<TilePos> position)
{
    StartAfresh(WalkState::Get());
    CPlayerMobile& player = GetPlayer();
    // Read before the centre is changed below. Without a given position, the player takes its x
    // and y and keeps its own z.
    const TilePos center = GetViewCenter();
    // The player must leave the grid before its position changes; `SettlePlayerInView` adds it
    // again.
    player.RemoveFromGrid();
    player.SetPosition(position.value_or(TilePos{center.x, center.y, player.z}));
    if (position)
        SetMapCenter(*position);
    SettlePlayerInView();
    InvalidateWorldView();
    ComputeRoofClipZ();
    // The server may have taken the player to another level of the house being customized.
    CHouseDesign::Get().OnPlayerMoved();
}

void ApplyServerStep(int direction)
{
    WalkState& walk = WalkState::Get();
    walk.lastRequestSeconds = GetTickTimeSeconds();
    if (walk.blocked)
        return;
    if (walk.queue.size() == kMaxQueuedSteps)
        Resynchronise(walk);
    if (!IsLoggedIn())
        return;
    // Nothing is sent, as the server already knows the step. Acknowledging it at once moves the
    // view centre, and the driver still shows the step before dropping it.
    if (const std::optional<WalkStep> step = QueueStep(walk, ResolveStep(direction & kDirectionMask), Pace::ByCursor))
        Acknowledge(walk, step->sequence);
}
