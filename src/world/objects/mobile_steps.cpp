/*
 * Turns reported moves into a walk shown frame by frame. `QueueMobileMove` appends a move; each
 * `StepMobile` call then works off the step in progress, begins the next one when that is done, or
 * lets an idle mobile come to rest. The position changes to the step's end as soon as the step
 * begins, while `stepFramesLeft`, `stepOffset` and `drawZ` show the figure still under way. The
 * player does not walk here but shares the standing and war mode handling.
 */
#include "world/objects/mobile_steps.h"

#include "net/session_state.h"
#include "net/tick_clock.h"
#include "seam/overhead_text_ui.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/movement_action.h"
#include "world/objects/player_mobile.h"

namespace {

constexpr std::size_t kMaxQueuedMoves = 4;
constexpr int kLongDrop = 22;
constexpr Ticks kTimeToStand = 2000;
constexpr int kStandingFrame = 3;

constexpr IdRange kRestlessBodies[] = {{13}, {15, 16}, {574}};
constexpr IdRange kBodiesThatStandAtOnce[] = {{80, 81}};

/// Everything but the position.
void TakeLooks(CMobile& mobile, const MobileMove& move)
{
    mobile.direction = move.direction & kDirectionMask;
    mobile.running = (move.direction & kRunningBit) != 0;
    mobile.SetGraphic(move.body);
    mobile.SetHue(move.hue);
    mobile.SetFlags(move.flags);
}

// The state the mobile will have once its queue is worked off. New moves are compared with this
// and not with what is on screen, which may be several steps behind.
MobileMove GetLastMove(const CMobile& mobile)
{
    if (!mobile.queuedMoves.empty())
        return mobile.queuedMoves.back();
    const auto direction = static_cast<std::uint8_t>(mobile.direction | (mobile.running ? kRunningBit : 0));
    return {mobile.Position(), mobile.graphic, direction, mobile.flags, mobile.hue};
}

void JumpTo(CMobile& mobile, const MobileMove& move)
{
    mobile.RemoveFromGrid();
    mobile.queuedMoves.clear();
    TakeLooks(mobile, move);
    mobile.SetPosition(move.position);
    mobile.previousPosition = move.position;
    mobile.drawZ = move.position.z;
    mobile.stepOffset = {};
    // One frame left makes the next `StepMobile` of a mobile other than the player take the
    // walking branch, which counts it down to 0 and computes `drawZ` afresh.
    mobile.stepFramesLeft = 1;
    mobile.standing = false;
    mobile.AddToGrid();
}

void BeginNextStep(CMobile& mobile)
{
    const MobileMove move = mobile.queuedMoves.front();
    mobile.queuedMoves.erase(mobile.queuedMoves.begin());

    // Must be read before `SetPosition` replaces the old height. From z 30 to z 5 the drop is 25,
    // which reaches `kLongDrop` and is kept; a drop of 21 is stored as 0.
    const int drop = mobile.z - move.position.z;
    const bool toNeighbour = DirectionOfOffset({move.position.x - mobile.x, move.position.y - mobile.y}).has_value();
    mobile.dropHeight = drop >= kLongDrop ? drop : 0;
    mobile.previousPosition = mobile.Position();
    mobile.SetPosition(move.position);
    TakeLooks(mobile, move);
    // Follows `TakeLooks`, because body and running decide the step's length. The present frame
    // counts as the first, so a step of 10 leaves 9. A move to a tile farther off keeps the 0 with
    // which it came in, and the mobile appears there at once.
    if (toNeighbour)
        mobile.stepFramesLeft = std::max(mobile.GetStepFrames() - 1, 0);
}

/// False when the mobile is gone.
bool WalkOneFrame(CMobile& mobile)
{
    mobile.lastUpdateTime = GetTickTimeMs();
    mobile.RemoveFromGrid();
    if (mobile.StopAnimation())
        return false;

    ++mobile.frameCounter;
    if (mobile.stepFramesLeft > 0)
        --mobile.stepFramesLeft;
    // Tested after the countdown, so the next step starts in the same frame that ends the last one
    // and a queue is walked without pauses.
    if (mobile.stepFramesLeft == 0 && !mobile.queuedMoves.empty())
        BeginNextStep(mobile);
    mobile.stepOffset = {};
    if (mobile.stepFramesLeft > 0)
        mobile.stepOffset =
            ComputeStepPixelOffset(mobile.direction, mobile.stepFramesLeft, std::max(mobile.GetStepFrames(), 1));
    mobile.drawZ = mobile.ComputeDrawZ();
    mobile.AddToGrid();
    return true;
}

void StandOneFrame(CMobile& mobile)
{
    constexpr BodyId kFirstHumanBody = 400;
    if (!mobile.warMode && !mobile.action.running)
        PlayIdleAnimation(mobile);
    if (IsInRanges(mobile.graphic, kRestlessBodies) ||
        (mobile.graphic >= kFirstHumanBody && mobile.HoldsLight(kLayerTwoHanded))) {
        ++mobile.frameCounter;
        mobile.RefreshInGrid();
    }
}

void ComeToRest(CMobile& mobile)
{
    mobile.standing = true;
    mobile.frameCounter = kStandingFrame;
    mobile.drawZ = mobile.ComputeDrawZ();
    mobile.RefreshInGrid();
}

} // namespace

void PlaceMobile(CMobile& mobile, const MobileMove& move)
{
    TakeLooks(mobile, move);
    mobile.PlaceAt(move.position);
}

void QueueMobileMove(CMobile& mobile, MobileMove move)
{
    mobile.lastUpdateTime = GetTickTimeMs();
    if (mobile.queuedMoves.size() == kMaxQueuedMoves)
        return JumpTo(mobile, move);

    // A resting mobile is woken even if the move turns out to change nothing. As `lastUpdateTime`
    // was renewed too, it usually waits out `kTimeToStand` again before it rests.
    if (mobile.standing) {
        mobile.standing = false;
        mobile.RefreshInGrid();
    }
    move.hue = NormalizeHue(move.hue);
    // Stray direction bits are dropped before the comparison below; otherwise a repeated move
    // could look new and take up a place in the queue.
    move.direction &= kDirectionMask | kRunningBit;
    if (move != GetLastMove(mobile))
        mobile.queuedMoves.push_back(move);
}

void StepMobile(CMobile& mobile)
{
    // The player's steps are those of the walk driver.
    const bool walking = !mobile.IsPlayer() && (mobile.stepFramesLeft > 0 || !mobile.queuedMoves.empty());
    if (mobile.IsPlayer() && !mobile.IsInWorld())
        return;

    if (walking) {
        if (!WalkOneFrame(mobile))
            return;
    } else if (mobile.standing) {
        StandOneFrame(mobile);
    } else if (!mobile.IsPlayer() && (GetTickTimeMs() - mobile.lastUpdateTime > kTimeToStand ||
                                      IsInRanges(mobile.graphic, kBodiesThatStandAtOnce))) {
        ComeToRest(mobile);
    }
    if (mobile.IsPlayer() && mobile.warMode)
        FaceWarTarget();
    OverheadTextUi::Get().FollowMobile(mobile, walking);
}

Point ComputeStepPixelOffset(int direction, int frame, int frames)
{
    constexpr int kHalfTilePixels = 22;
    const TilePoint tiles = DirectionOffset(direction);
    // Multiplies before dividing to keep the fraction until the end. For a tile offset of (1, 0),
    // frame 3 of 10 gives 22 * 3 / 10 = 6 on both axes; for (1, 1) it gives 0 across and 44 * 3 /
    // 10 = 13 down.
    const auto covered = [&](int halfTiles) { return halfTiles * kHalfTilePixels * frame / std::max(frames, 1); };
    return {covered(tiles.x - tiles.y), covered(tiles.x + tiles.y)};
}
