/*
 * Plays the current step of the walk queue, one frame per tick. `UpdateWalking` takes the player
 * off the grid, lets `AdvanceStep` count the frame and finish the step when due, then has
 * `ShowPlayer` put the player back. Progress lives in the shared `WalkState`, where `position`
 * marks the step being shown.
 */
#include "world/walking/walk_driver.h"

#include "audio/sound/sound_effects.h"
#include "net/tick_clock.h"
#include "platform/random.h"
#include "seam/object_windows_ui.h"
#include "seam/world_presenter.h"
#include "settings/settings_in_use.h"
#include "settings/speech_settings.h"
#include "world/housing/house_design.h"
#include "world/map/roof_clip.h"
#include "world/objects/direction.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"

namespace {

constexpr int kRestingFrame = 3;
constexpr int kPainfulFall = 22;
constexpr int kFirstFemaleCry = 331;
constexpr int kFirstMaleCry = 340;
constexpr int kCryCount = 5;
/// In the player's movement flags: as fast as a rider.
constexpr std::uint8_t kFastMovementFlag = 0x01;

void UpdateRest(CPlayerMobile& player, bool atRest)
{
    if (!player.IsPlaced() || player.standing == atRest)
        return;
    // The player is off the grid while `standing` changes and is added again under the new state.
    player.RemoveFromGrid();
    player.standing = atRest;
    if (atRest)
        player.frameCounter = kRestingFrame;
    player.AddToGrid();
}

int CountStepFrames(CPlayerMobile& player, const std::optional<Fall>& fall)
{
    const bool fast = player.IsMounted() || (player.movementFlags & kFastMovementFlag) != 0;
    // Also sets the drop to draw: a fast mover gets none, and half the frames.
    player.dropHeight = fall && !fast ? fall->startZ - fall->endZ : 0;
    return fast ? player.GetStepFrames() / 2 : player.GetStepFrames();
}

void Land(CPlayerMobile& player, Fall fall)
{
    // Not every fall hurts: from 30 to 10 is 20 and passes in silence, from 30 to 8 is 22 and
    // draws a cry.
    if (player.IsDead() || fall.startZ - fall.endZ < kPainfulFall)
        return;
    ShowOverheadText(player, "ouch!", static_cast<HueId>(SettingsInUse::Get().speechHue),
                     SpeechSettings::Get().barkFontNumber);
    PlaySoundAtListener((IsFemaleGhostBody(player.graphic) ? kFirstFemaleCry : kFirstMaleCry) + RandomInt(kCryCount));
}

void CompleteStep(WalkState& walk, CPlayerMobile& player, const WalkStep& step)
{
    // Must read the fall before it is reset below.
    if (walk.fall)
        Land(player, *walk.fall);
    walk.fall.reset();
    walk.framesElapsed = 0;
    player.running = step.running;
    player.direction = static_cast<std::uint8_t>(step.direction);
    if (step.IsMove()) {
        player.SetPosition(StepFrom({player.x, player.y, step.z}, step.direction));
        CHouseDesign::Get().OnPlayerMoved();
    }

    // An acknowledged step is finished and leaves the queue, so `position` already marks the next
    // one. Any other stays in front of `position` until the server answers.
    if (step.acknowledged) {
        walk.queue.erase(walk.queue.begin() + static_cast<std::ptrdiff_t>(walk.position));
        ObjectWindowsUi::Get().CloseUnreachableWindows();
    } else {
        ++walk.position;
    }
}

// `step` is a copy on purpose: `CompleteStep` may erase the queue's element, and its direction is
// still needed for the offset afterwards.
void AdvanceStep(WalkState& walk, CPlayerMobile& player, const WalkStep step)
{
    ++player.frameCounter;
    ++walk.framesElapsed;
    walk.framesPerStep = CountStepFrames(player, walk.fall);
    // A turn is done in a single frame.
    if (walk.framesElapsed >= walk.framesPerStep || !step.IsMove())
        CompleteStep(walk, player, step);
    player.stepOffset = ComputeStepPixelOffset(step.direction, walk.framesElapsed, walk.framesPerStep);
}

void ShowPlayer(CPlayerMobile& player, bool jumped)
{
    // Expects the player to be off the grid, since it ends by adding it.
    player.drawZ = player.ComputeDrawZ();
    WorldPresenter::Get().OnPlayerMoved(jumped);
    player.AddToGrid();
}

} // namespace

void UpdateWalking()
{
    if (WorldPresenter::Get().IsDeathFadeRunning())
        return;
    WalkState& walk = WalkState::Get();
    CPlayerMobile& player = GetPlayer();
    const WalkStep* step = walk.CurrentStep();
    // Renewed each tick while `player.z` is still the starting height; the position changes only
    // on completion. Frame count and landing both read it.
    walk.fall = step != nullptr && step->falls ? std::optional(Fall{player.z, step->z}) : std::nullopt;
    UpdateRest(player, walk.queue.empty());
    if (step == nullptr || (walk.waitForAcknowledgement && !step->acknowledged))
        return;

    const TilePos before = player.Position();
    player.StopAnimation();
    player.RemoveFromGrid();
    player.lastUpdateTime = GetTickTimeMs();
    AdvanceStep(walk, player, *step);
    ShowPlayer(player, false);
    // Most frames only shift the drawing offset, so the roof is recomputed only when the tile or
    // height changed.
    if (player.Position() != before)
        ComputeRoofClipZ();
}

void SettlePlayerInView()
{
    GetPlayer().RemoveFromGrid();
    ShowPlayer(GetPlayer(), true);
}
