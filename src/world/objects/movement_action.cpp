/*
 * Chooses the action and frame that a mobile shows, and derives footstep sounds and fidgets from
 * them. An action that is already playing wins; otherwise `ChooseGait` picks a movement from the
 * body's type and state, and the frame counter picks the frame. `GetFootstepSound` asks the same
 * function, so a sound falls on the computed frame. `PlayIdleAnimation` works the other way: it
 * hands the mobile an action to play.
 */
#include "world/objects/movement_action.h"

#include "audio/sound/sound_effects.h"
#include "data/def_tables.h"
#include "data/mob_types.h"
#include "net/tick_clock.h"
#include "platform/random.h"
#include "settings/sound_settings.h"
#include "world/objects/world_hooks.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kLastActionOnFoot = 7;
constexpr int kRideWalking = 23;
constexpr int kRideRunning = 24;

struct Gait {
    int action;
    int frameCount;
};

// The order of the tests matters. An animal without flag 20 leaves at once with the animal gait,
// while one with the flag is treated like a monster. Mounts, standing and lights count only for
// the remaining types.
Gait ChooseGait(const MovementState& state)
{
    const MobType type = CMobTypeTable::GetType(state.body);
    const Gait animalGait = {state.running ? 1 : 0, 5};
    if (type == MobType::Animal && !CMobTypeTable::HasFlag20(state.body))
        return animalGait;
    if (type == MobType::Monster || type == MobType::SeaMonster || type == MobType::Animal) {
        if (CMobTypeTable::HasFlag40(state.body))
            return animalGait;
        // Without flag 8 a running monster keeps action 0, the same as when it walks.
        return {state.running && CMobTypeTable::HasFlag8(state.body) ? 19 : 0, 10};
    }
    if (state.mounted)
        return {state.running ? kRideRunning : kRideWalking, 5};
    if (state.standing)
        return {7, 1};
    // The two parts add up to 0, 2, 4 or 6, so running with a light gives 6. With 7 for standing,
    // all stay within `kLastActionOnFoot`, which the footstep test relies on.
    return {(state.running ? 4 : 0) + (state.holdsLight ? 2 : 0), 10};
}

/// Every kind of body has two ways to fidget.
ActionAnimation ChooseIdleAnimation(int body, bool first)
{
    constexpr int kBouncingMonster = 21;
    const auto play = [](std::uint16_t action, std::uint16_t frames, bool bounce = false) {
        return ActionAnimation{.action = action, .frameCount = frames, .bounce = bounce};
    };
    switch (CMobTypeTable::GetType(body)) {
    case MobType::Monster:
        return play(first ? 18 : 17, 5, body == kBouncingMonster);
    case MobType::SeaMonster:
        return first ? play(4, 20) : play(3, 15);
    case MobType::Animal:
        // An animal with flag 2 gets action 9 for both choices.
        return first && !CMobTypeTable::HasFlag2(body) ? play(10, 3) : play(9, 5);
    default:
        return first ? play(6, 5) : play(5, 5, true);
    }
}

} // namespace

ActionFrame ComputeMovementAction(const MovementState& state)
{
    const Gait gait = ChooseGait(state);
    // The last frame is left out of the cycle: 10 frames run from 0 to 8, so counter 9 shows frame
    // 0 again. A gait of one frame must skip the division, as its divisor would be 0.
    return {gait.action, gait.frameCount > 1 ? state.frameCounter % (gait.frameCount - 1) : 0};
}

ActionFrame ComputeMovementAction(const CMobile& mobile)
{
    if (mobile.action.running)
        return {mobile.action.action, mobile.action.frame};
    // Only the player is asked about a light, so other mobiles walk with the plain actions.
    const bool holdsLight = mobile.IsPlayer() && mobile.HoldsLight(kLayerOneHanded);
    return ComputeMovementAction(
        {mobile.graphic, mobile.frameCounter, mobile.running, mobile.IsMounted(), mobile.standing, holdsLight});
}

std::optional<int> GetFootstepSound(const CMobile& mobile)
{
    if (mobile.IsDead() || mobile.standing || mobile.IsHidden() || mobile.graphic >= kBodyLimit ||
        !CMobTypeTable::IsHuman(mobile.graphic))
        return std::nullopt;

    struct Footfall {
        int frame;
        int sound;
    };
    // These frames must lie within the gait's cycle to be heard. Walking on a mount also uses
    // `kSteps`, but its 5 frames cycle from 0 to 3, so movement alone reaches just the sound for
    // frame 1.
    constexpr Footfall kSteps[] = {{1, 299}, {6, 300}};
    constexpr Footfall kGallop[] = {{1, 297}, {3, 298}};
    const auto [action, frame] = ComputeMovementAction(mobile);
    if (action > kLastActionOnFoot && action != kRideWalking && action != kRideRunning)
        return std::nullopt;
    // Both tables need the same length, because the conditional expression must yield a single
    // array type.
    for (const Footfall& footfall : action == kRideRunning ? kGallop : kSteps) {
        if (footfall.frame == frame)
            return footfall.sound;
    }
    return std::nullopt;
}

void PlayFootsteps(const CMobile& mobile)
{
    if (const auto sound = SoundSettings::Get().footsteps ? GetFootstepSound(mobile) : std::nullopt) {
        if (mobile.IsPlayer())
            PlaySoundAtListener(*sound);
        else
            PlaySoundAt(*sound, mobile.Position(), 1, kVariedSound);
    }
}

void PlayIdleAnimation(CMobile& mobile)
{
    constexpr int kCrowd = 20;
    constexpr Ticks kRestTime = 15'000;
    const int mobileCount = WorldObjects::Get().mobileCount;
    if (WorldHooks::Get().isDesigningHouse() || WorldHooks::Get().isPlacingMulti())
        return;
    if (mobile.pose || mobile.IsMounted() || mobileCount > kCrowd ||
        GetTickTimeMs() - mobile.lastUpdateTime <= kRestTime)
        return;

    // The bound grows with the crowd, from 124 for one mobile to 200 for twenty, so each fidgets
    // less often among many. Of the results, 0 picks the first fidget, 1 the second, and the rest
    // do nothing.
    const int choice = RandomInt(4 * mobileCount + 120);
    if (choice < 2)
        mobile.PlayAnimation(ChooseIdleAnimation(CDefTables::Get().body.Resolve(mobile.graphic), choice == 0));
}
