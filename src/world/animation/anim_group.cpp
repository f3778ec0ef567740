/*
 * Turns a body and its action into a group number and a frame of the animation files, then fetches
 * the picture. A playing action passes through `FitToType`, `ReplaceMissingAction` and `FitToSet`,
 * each working on the number that the one before returned, and `InSet` makes the group number from
 * the result. The default action supplies the set in either case, and the action too when none is
 * playing. `GetAnimationFrame` adds the server's pose and the standing fallback, and writes the
 * group's length back to the mobile.
 */
#include "world/animation/anim_group.h"

#include <span>

#include "data/body_conversions.h"
#include "data/def_tables.h"
#include "data/mob_types.h"
#include "world/animation/default_action.h"
#include "world/objects/bodies.h"
#include "world/objects/corpse.h"

namespace {

using Types = CMobTypeTable;

constexpr int kHumanActionCount = 35;

// Each row gives the action to show for an action from 0 up; its last entry serves for all higher ones.
constexpr std::uint8_t kMonsterAsHuman[] = {0,  4,  21, 22, 9,  11, 13, 18, 19, 9,  20, 4,
                                            16, 17, 16, 30, 30, 5,  6,  1,  4,  20, 4};
constexpr std::uint8_t kMonsterAsAnimal[] = {0, 2, 8, 12, 5, 6, 5, 5, 5, 5, 7, 3, 5, 5, 5, 2, 2, 9, 10, 1, 2, 7, 2};
constexpr std::uint8_t kMonsterAsSeaMonster[] = {0, 2, 8, 8, 5, 6, 5, 5, 5, 5, 7, 2, 5, 5, 5, 2, 2, 3, 4, 1, 2, 7, 2};
constexpr std::uint8_t kAnimalAsMonster[] = {0, 19, 1, 11, 1, 4, 5, 10, 2, 17, 18, 10, 3, 1};
constexpr std::uint8_t kAnimalInMonsterSet[] = {0, 19, 1, 1, 1, 5, 5, 1, 2, 17, 18, 1, 3, 1};

// With the 14 entries of `kAnimalAsMonster`, action 13 and all above it give 1. A negative action
// becomes a huge index and so gets the last entry too.
int Translate(std::span<const std::uint8_t> row, int action)
{
    return row[std::min<std::size_t>(action, row.size() - 1)];
}

AnimSelection InSet(AnimSet set, int body, int action, int direction, int frame)
{
    const ConvertedBody stored = ConvertBody(body);
    // A body takes 5 groups, one for each stored direction, per action: 110 for 22 monster
    // actions, 65 for 13 animal actions, 175 for 35 human ones. Human body 401, action 4,
    // direction 3 gives 35000 + 175 + 20 + 0 = 35195 if its number is not converted. A stored body
    // below 200 in the human set would start below zero (199 gives -175) and gets group -1.
    const int firstGroup = set == AnimSet::Monster  ? 110 * stored.body
                           : set == AnimSet::Animal ? 22000 + 65 * (stored.body - 200)
                                                    : 35000 + 175 * (stored.body - 400);
    return {stored.set, firstGroup < 0 ? -1 : firstGroup + 5 * action + DirectionToAnimDirection(direction), frame};
}

// Pairs without a row here, such as animal to human, keep the action's number.
int ChangeType(int action, MobType from, MobType to)
{
    if (from == MobType::Monster && to == MobType::Human)
        return Translate(kMonsterAsHuman, action);
    if (from == MobType::Monster && to == MobType::Animal)
        return Translate(kMonsterAsAnimal, action);
    if (from == MobType::Monster && to == MobType::SeaMonster)
        return Translate(kMonsterAsSeaMonster, action);
    if (from == MobType::Animal && to == MobType::Monster)
        return Translate(kAnimalAsMonster, action);
    return action;
}

/// The actions that a type of body has, and what it does in place of the others.
struct Repertoire {
    const CDefTable& substitutes;
    // Higher actions are replaced by `standing`.
    int lastAction;
    int standing;
    int attack;
};

Repertoire GetRepertoire(MobType type)
{
    const CDefTables& tables = CDefTables::Get();
    switch (type) {
    case MobType::Monster:
        return {tables.anim3, 21, 1, 4};
    case MobType::SeaMonster:
        return {tables.anim4, 8, 2, 5};
    case MobType::Animal:
        return {tables.anim1, 12, 2, 5};
    default:
        // Humans and equipment get a limit so high that in practice their actions are not cut off
        // here.
        return {tables.anim2, 0xFFFF, 4, 16};
    }
}

// `typeAsked` is the type of the mobile's own body and `body` is the one really shown, so the
// action is translated only where the body table led to another type. For an animal shown as
// itself, action 20 lies above 12 and becomes 2, unless the table has a substitute.
int FitToType(int action, int body, MobType typeAsked)
{
    constexpr int kTwoHandedAttack = 12;
    const MobType type = Types::GetType(body);
    const Repertoire repertoire = GetRepertoire(type);
    if (action == kTwoHandedAttack && !Types::IsHumanOrEquipment(body))
        action = repertoire.attack;
    // Must be asked before `Resolve` overwrites the action. The table belongs to the type shown,
    // so what it yields is not translated again by `ChangeType`.
    const bool substituted = repertoire.substitutes.Has(action);
    action = repertoire.substitutes.Resolve(action);
    if (action > repertoire.lastAction)
        action = repertoire.standing;
    return substituted ? action : ChangeType(action, typeAsked, type);
}

/// Some bodies lack a few actions of their type.
int ReplaceMissingAction(int action, int body)
{
    // Stands before the other tests so that a 4 which they produce stays 4. After it the first
    // matching flag decides alone: with flag 200, action 12 becomes 4, 19 becomes 0 and 25 becomes
    // 1.
    if (Types::HasFlag80(body) && action == 4)
        action = 5;
    if (Types::HasFlag200(body))
        return action >= 7 && action <= 16 ? 4 : action == 19 ? 0 : action > 19 ? 1 : action;
    if (Types::HasFlag100(body))
        return action == 10 || action == 15 || action == 16 ? 1 : action == 11 ? 17 : action;
    if (Types::HasFlag1(body))
        return action == 21 ? 10 : action;
    // Such a body also takes its default actions from the human set, so the number is translated
    // to match; action 11 becomes 3 instead of the 4 that the row holds.
    if (Types::HasFlag400(body))
        return action == 11 ? 3 : Translate(kMonsterAsHuman, action);
    return action;
}

/// Some bodies are stored in the set of another type.
int FitToSet(int action, int body, bool secondVariant)
{
    if (!Types::HasFlag20(body))
        return Types::HasFlag40(body) ? Translate(kMonsterAsAnimal, action) : action;
    // Handled before the row, which would turn both 5 and 6 into a plain 5 and lose the second
    // variant.
    if (action == 5 || action == 6)
        return Types::HasFlag2(body) ? 4 : secondVariant ? 6 : 5;
    return action == 10 && Types::HasFlag2(body) ? 17 : Translate(kAnimalInMonsterSet, action);
}

AnimSelection InHumanSet(int body, int action, int direction, int frame)
{
    return InSet(AnimSet::Human, GetLivingBody(CDefTables::Get().body.Resolve(body)), action, direction, frame);
}

AnimGroup OpenGroup(const AnimSelection& selection)
{
    // An empty group stands for a negative number, so callers test only the frame count or the
    // frame.
    if (selection.group < 0)
        return AnimGroup({});
    // `GetAnimGroup` takes only the number, so the file set has to be passed on first.
    SelectNextAnimFile(selection.fileSet);
    return GetAnimGroup(selection.group);
}

} // namespace

int GetLivingBody(int body)
{
    return IsPersonGhostBody(body) ? body - kGhostBodyStep : body;
}

AnimSelection SelectAnimGroup(int body, const CMobile& mobile, std::optional<ActionFrame> playing)
{
    // Body 0 skips the tables and the default action, and gets group 0, frame 0 of file set 0.
    if (body == 0)
        return {.group = 0};
    const auto shown = static_cast<BodyId>(CDefTables::Get().body.Resolve(body));
    // Needed even while another action plays, because it names the set in which the body is
    // stored. With a `frameCycle` of 1 the remainder is 0, which holds the first frame.
    const DefaultAction usual = SelectDefaultAction(shown, mobile, mobile.running);
    if (!playing)
        return InSet(usual.set, shown, usual.action, mobile.direction, mobile.frameCounter % usual.frameCycle);

    const int forType = FitToType(playing->action, shown, Types::GetType(body));
    // The remainder matters for humans, whose actions were not limited above: 130 becomes 2, while
    // 100 stays and falls to action 0 below.
    const int action = FitToSet(ReplaceMissingAction(forType, shown), shown, mobile.action.secondVariant) % 128;
    if (action >= kHumanActionCount)
        return InSet(usual.set, shown, 0, mobile.direction, 0);
    return InSet(usual.set, shown, action, mobile.direction, playing->frame);
}

AnimSelection SelectSeatedAnimGroup(int body, int direction)
{
    // The direction is compared without a mask, so it must come without flag bits.
    constexpr int kStanding = 4, kRiding = 25;
    return InHumanSet(body, direction == 0 || direction == 6 ? kRiding : kStanding, direction, 0);
}

AnimSelection GetDeathAnimGroup(int body, int direction)
{
    const int shown = CDefTables::Get().corpse.Resolve(body);
    // The two monster falls are 2 and 3. In the animal set they are 8 and 12, in the human set 21
    // and 22, the same pairs that the translation rows give. A sea monster has one fall, 8, for
    // both.
    const int backwards = (direction & kFellBackwardsBit) != 0 ? 1 : 0;
    const MobType type = Types::GetType(shown);
    const bool monster = type == MobType::Monster || (type == MobType::Animal && Types::HasFlag20(shown));
    if (type == MobType::SeaMonster)
        return InSet(AnimSet::Monster, shown, 8, direction, 5);
    if (monster ? Types::HasFlag40(shown) : type == MobType::Animal)
        return InSet(AnimSet::Animal, shown, 8 + 4 * backwards, direction, 5);
    if (!monster || Types::HasFlag400(shown))
        return InSet(AnimSet::Human, shown, 21 + backwards, direction, 5);
    return InSet(AnimSet::Monster, shown, 2 + backwards, direction, 3);
}

std::optional<AnimFrameRecord> FetchAnimFrame(const AnimSelection& selection)
{
    return OpenGroup(selection).Frame(selection.frame);
}

std::optional<AnimFrameRecord> GetAnimationFrame(int body, CMobile& mobile, std::optional<ActionFrame> playing)
{
    AnimSelection selection = mobile.pose ? InHumanSet(body, mobile.pose->action, mobile.direction, mobile.pose->frame)
                                          : SelectAnimGroup(body, mobile, playing);
    AnimGroup group = OpenGroup(selection);
    // The standing action is that of `body`, not of the body shown; `SelectAnimGroup` translates
    // it from that type. This also replaces a pose that has no pictures.
    if (const MobType type = Types::GetType(body); group.FrameCount() == 0 && type != MobType::Equipment) {
        selection = SelectAnimGroup(body, mobile, ActionFrame{.action = GetRepertoire(type).standing});
        group = OpenGroup(selection);
    }
    if (group.FrameCount() == 0)
        return std::nullopt;
    // The server's count is only a guess: an action lasts as long as the animation that shows it.
    mobile.action.frameCount = mobile.pose ? 1 : static_cast<std::uint16_t>(group.FrameCount());
    // The frame may lie past the end, since a default action wraps by its own cycle and not by the
    // group's count: frame 7 of a group of 5 shows frame 0.
    return group.Frame(selection.frame >= 0 && selection.frame < group.FrameCount() ? selection.frame : 0);
}
