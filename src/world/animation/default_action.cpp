/*
 * Chooses the set, action and frame cycle that show a body while it plays no special action.
 * `GetGaits` picks three candidates by the body's type and flags, and for humans and equipment
 * also by what the mobile holds, rides and whether it is at war. `SelectDefaultAction` then takes
 * one of them by the mobile's movement.
 */
#include "world/animation/default_action.h"

#include "data/mob_types.h"
#include "data/tile_data.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/item.h"
#include "world/objects/layer.h"
#include "world/objects/mobile.h"

namespace {

// By the animation id of a held item.
constexpr IdRange kTwoHandedStance[] = {{611, 617}, {621}, {624}, {626}, {628},      {634},
                                        {636},      {639}, {641}, {646}, {648, 649}, {651}};
// Things in the off hand that leave the bearer with the unarmed walk and run.
constexpr IdRange kCarriedUnarmed[] = {{576, 582}, {992, 993}};

constexpr DefaultAction kWalk{AnimSet::Human, 0, 10};
constexpr DefaultAction kWalkArmed{AnimSet::Human, 1, 10};
constexpr DefaultAction kRun{AnimSet::Human, 2, 10};
constexpr DefaultAction kRunArmed{AnimSet::Human, 3, 10};
constexpr DefaultAction kStand{AnimSet::Human, 4, 1};
constexpr DefaultAction kGuard{AnimSet::Human, 7, 1};
constexpr DefaultAction kGuardTwoHanded{AnimSet::Human, 8, 1};
constexpr DefaultAction kWalkOnGuard{AnimSet::Human, 15, 10};
constexpr DefaultAction kRide{AnimSet::Human, 23, 5};
constexpr DefaultAction kGallop{AnimSet::Human, 24, 5};
constexpr DefaultAction kSitMounted{AnimSet::Human, 25, 1};
constexpr DefaultAction kLightMounted{AnimSet::Human, 28, 7};

// Filled by position, with running before walking: an animal stands with action 2, runs with 1 and
// walks with 0.
struct Gaits {
    DefaultAction standing;
    DefaultAction running;
    DefaultAction walking;
};

constexpr Gaits kAnimalGaits{{AnimSet::Animal, 2, 1}, {AnimSet::Animal, 1, 5}, {AnimSet::Animal, 0, 5}};
constexpr Gaits kSeaMonsterGaits{{AnimSet::Monster, 2, 1}, {AnimSet::Monster, 1, 10}, {AnimSet::Monster, 0, 10}};

Gaits GetMonsterGaits(BodyId body)
{
    constexpr DefaultAction kProwl{AnimSet::Monster, 0, 10};
    constexpr DefaultAction kLurk{AnimSet::Monster, 1, 1};
    constexpr DefaultAction kHover{AnimSet::Monster, 8, 6};
    constexpr DefaultAction kFly{AnimSet::Monster, 19, 10};

    // Has one looping action for all three, so such a body keeps moving its frames even while it
    // stands.
    if (CMobTypeTable::HasFlag400(body))
        return {kWalk, kWalk, kWalk};
    if (CMobTypeTable::HasFlag40(body))
        return kAnimalGaits;
    // The flags act separately: flag 4 changes only the standing action and flag 8 only the
    // running one. Walking is action 0 for both.
    return {CMobTypeTable::HasFlag4(body) ? kHover : kLurk, CMobTypeTable::HasFlag8(body) ? kFly : kProwl, kProwl};
}

// `body` is what is being drawn, the figure or a thing it wears, and `mobile` is the bearer. So
// `isLight` holds only while the light itself is drawn, and the bearer keeps the still pose.
Gaits GetHumanGaits(BodyId body, const CMobile& mobile)
{
    const CItem* offHand = mobile.GetEquipment(kLayerTwoHanded);
    // A held light flickers on while its bearer stands still.
    const bool isLight = GetTileAnimId(offHand) == body && mobile.HoldsLight(kLayerTwoHanded);
    // Asks about the mobile's graphic and not `body`, so worn things ride along with the rider.
    // Being mounted overrides both weapons and war mode.
    if (CMobTypeTable::IsHuman(mobile.graphic) && mobile.IsMounted())
        return {isLight ? kLightMounted : kSitMounted, kGallop, kRide};

    // Only the off hand counts here; a weapon in the one-handed layer alone leaves the unarmed
    // walk and run.
    const bool armed = offHand != nullptr && !IsInRanges(GetTileAnimId(offHand), kCarriedUnarmed);
    const DefaultAction run = armed ? kRunArmed : kRun;
    // A dead mobile gets the peaceful gaits even in war mode.
    if (!mobile.warMode || mobile.IsDead())
        return {isLight ? kWalk : kStand, run, armed ? kWalkArmed : kWalk};

    // Either hand can call for the two-handed guard: an item with animation id 612 in one of them
    // gives action 8 instead of 7.
    const bool twoHanded = IsInRanges(GetTileAnimId(mobile.GetEquipment(kLayerOneHanded)), kTwoHandedStance) ||
                           IsInRanges(GetTileAnimId(offHand), kTwoHandedStance);
    const DefaultAction guard = twoHanded ? kGuardTwoHanded : kGuard;
    return {isLight ? kRun : guard, run, kWalkOnGuard};
}

Gaits GetGaits(BodyId body, const CMobile& mobile)
{
    switch (CMobTypeTable::GetType(body)) {
    case MobType::Monster:
        return GetMonsterGaits(body);
    case MobType::SeaMonster:
        return kSeaMonsterGaits;
    case MobType::Animal:
        // An animal with flag 20 is stored in the monster set, so it needs that set's action
        // numbers.
        return CMobTypeTable::HasFlag20(body) ? GetMonsterGaits(body) : kAnimalGaits;
    default:
        return GetHumanGaits(body, mobile);
    }
}

} // namespace

DefaultAction SelectDefaultAction(BodyId body, const CMobile& mobile, bool running)
{
    const Gaits gaits = GetGaits(body, mobile);
    // Standing is tested first, so `running` has no effect on a mobile that stands.
    if (mobile.standing)
        return gaits.standing;
    return running ? gaits.running : gaits.walking;
}
