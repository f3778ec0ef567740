/*
 * Maps action numbers between kinds of bodies and decides, frame by frame, what one model should
 * play. A caller translates the world's action with TranslateRidingAction and TranslateForModel,
 * gets a resting action from SelectActionForBody, and hands both to MobileAnimator::Update, which
 * answers with a command, or with an empty one for no change. The same number means different
 * things for different classes, so those decisions go through IsInActionSet and its tables by
 * class. Begin must run before the first Update: until then no animation counts as set, and a
 * change waits for currentDone.
 */
#include "client3d/scene/world/mobile_actions_3d.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct ActionRange {
    int first;
    int last;
};

// Both ends of a range belong to it, so {15, 15} matches the single number 15.
bool InRanges(int action, std::initializer_list<ActionRange> ranges)
{
    return std::ranges::any_of(ranges, [action](ActionRange r) { return action >= r.first && action <= r.last; });
}

bool InList(int value, std::initializer_list<int> values)
{
    return std::ranges::find(values, value) != values.end();
}

// The sets overlap on purpose: 19 is at once Looping, Sustained and Move. Walk breaks out of the
// switch to the last return, where 0 alone counts.
bool IsMonsterSet(BodyClass modelClass, ActionSet set, int action)
{
    switch (set) {
    case ActionSet::Looping:
        return InList(action, {0, 1, 17, 18, 19, 21});
    case ActionSet::Sustained:
        return InList(action, {0, 1, 17, 18, 19});
    case ActionSet::Stand:
        return InList(action, {1, 17, 18});
    case ActionSet::Move:
        return InList(action, {0, 19, 20});
    case ActionSet::Walk:
        break;
    }
    (void)modelClass;
    return action == 0;
}

bool IsSeaCreatureSet(ActionSet set, int action)
{
    switch (set) {
    case ActionSet::Looping:
        return action >= 0 && action <= 7;
    case ActionSet::Sustained:
        return action >= 0 && action <= 4;
    case ActionSet::Stand:
        return action >= 2 && action <= 4;
    case ActionSet::Move:
        return action == 0 || action == 1;
    case ActionSet::Walk:
        break;
    }
    return action == 0;
}

bool IsAnimalSet(ActionSet set, int action)
{
    switch (set) {
    case ActionSet::Looping:
        return InList(action, {0, 1, 2, 7, 9, 10});
    case ActionSet::Sustained:
        return InList(action, {0, 1, 2, 9, 10});
    case ActionSet::Stand:
        return InList(action, {2, 9, 10});
    case ActionSet::Move:
        return action == 0 || action == 1;
    case ActionSet::Walk:
        break;
    }
    return action == 0;
}

// Walk is the narrowest set and is listed after the switch; it takes in the first action of the
// riding blocks 23, 43, 53 and so on, which IsRidingWalk names too.
bool IsHumanSet(ActionSet set, int action)
{
    switch (set) {
    case ActionSet::Looping:
        return InRanges(action, {{0, 15}, {18, 20}, {23, 29}, {31, 39}, {43, 128}});
    case ActionSet::Sustained:
        return InRanges(action, {{0, 5},
                                 {7, 8},
                                 {15, 15},
                                 {23, 25},
                                 {35, 39},
                                 {43, 45},
                                 {53, 55},
                                 {63, 65},
                                 {73, 75},
                                 {83, 85},
                                 {93, 95},
                                 {100, 100},
                                 {109, 111}});
    case ActionSet::Stand:
        return InRanges(action, {{4, 8}, {25, 25}, {35, 37}}) || InList(action, {45, 55, 65, 75, 85, 95});
    case ActionSet::Move:
        return InRanges(action, {{0, 3}, {36, 39}}) ||
               InList(action, {15, 23, 24, 43, 44, 53, 54, 63, 64, 73, 74, 83, 84, 93, 94});
    case ActionSet::Walk:
        break;
    }
    return InList(action, {0, 1, 15, 23, 38, 43, 53, 63, 73, 83, 93});
}

// Animation ids, not item graphics. TranslateMonsterForHuman looks up what either hand holds here.
constexpr std::initializer_list<ActionRange> kListedWeapons = {{611, 617}, {621, 621}, {624, 624}, {626, 626},
                                                               {628, 628}, {634, 634}, {636, 636}, {639, 639},
                                                               {641, 641}, {646, 646}, {648, 649}, {651, 651}};

bool IsRidingWalk(int action)
{
    return InList(action, {23, 43, 53, 63, 73, 83, 93});
}

bool IsRidingRun(int action)
{
    return InList(action, {24, 44, 54, 64, 74, 84, 94});
}

} // namespace

// A class outside 0 to 4 belongs to no set. In Update such a model therefore never switches at
// once and never loops what it starts.
bool IsInActionSet(BodyClass modelClass, ActionSet set, int action)
{
    switch (modelClass) {
    case 0:
        return IsMonsterSet(modelClass, set, action);
    case 1:
        return IsSeaCreatureSet(set, action);
    case 2:
        return IsAnimalSet(set, action);
    case 3:
    case 4:
        return IsHumanSet(set, action);
    default:
        return false;
    }
}

// Keeps the meaning of the sets: the animal's Stand actions 2, 9 and 10 become 1, 17 and 18, which
// are the monster's Stand actions, and its Move actions 0 and 1 become 0 and 19. Numbers not
// listed also end in 1, a standing pose.
int TranslateAnimalForMonster(int action)
{
    switch (action) {
    case 0:
        return 0;
    case 5:
    case 6:
        return 4;
    case 8:
    case 12:
        return 2;
    case 9:
        return 17;
    case 10:
        return 18;
    case 1:
        return 19;
    default:
        return 1;
    }
}

// The order of the tests decides. In war mode 0 and the resting actions are caught first; the
// others, such as 4 or 19, fall through to the table that peace uses.
int TranslateMonsterForHuman(int action, const HeldItems& held, bool warMode)
{
    const bool listed = InRanges(held.oneHandedAnimation, kListedWeapons) ||
                        (held.hasTwoHanded && InRanges(held.twoHandedAnimation, kListedWeapons));
    // A two-handed item counts unless its animation lies in these two ranges; grasp3 can be true
    // only together with tool.
    const bool tool = held.hasTwoHanded && !InRanges(held.twoHandedAnimation, {{576, 582}, {992, 993}});
    const bool grasp3 = tool && held.twoHandedGrasp3;
    if (warMode) {
        if (action == 0)
            return 15;
        if (InList(action, {1, 11, 20}) || (action >= 15 && action <= 18) || action > 21)
            return listed ? 8 : 7;
    }
    switch (action) {
    case 0:
        return grasp3 ? 38 : tool ? 1 : 0;
    case 1:
        return 4;
    case 2:
        return 21;
    case 3:
        return 22;
    case 4:
    case 5:
    case 6:
        // Particular one-handed items win over the general choice below. Animation 616 gives 19
        // although it is also a listed weapon, while 612 with the other hand empty reaches the
        // last line and gives 12.
        if (InList(held.oneHandedAnimation, {649, 661, 938}))
            return 18;
        if (InList(held.oneHandedAnimation, {616, 651, 939}))
            return 19;
        return tool ? 13 : listed ? 12 : 11;
    case 7:
        return 18;
    case 8:
        return 19;
    case 9:
        return 11;
    case 10:
    case 21:
        return 20;
    case 12:
        return 16;
    case 13:
    case 14:
        return 17;
    case 15:
    case 16:
        return 30;
    case 18:
        return 6;
    case 19:
        return grasp3 ? 39 : tool ? 3 : 2;
    default:
        return 5;
    }
}

// Just two pairs of classes have a table. For other pairs the number passes through unchanged,
// even though the model may give it another meaning.
int TranslateForModel(int action, BodyClass bodyClass, BodyClass modelClass, const HeldItems& held, bool warMode)
{
    if (bodyClass == modelClass)
        return action;
    if (bodyClass == 2 && modelClass == 0)
        return TranslateAnimalForMonster(action);
    if (bodyClass == 0 && (modelClass == 3 || modelClass == 4))
        return TranslateMonsterForHuman(action, held, warMode);
    return action;
}

// Riding actions come in blocks with the same order inside, so a mount only chooses the block's
// base. On mount 132 the base is 63, and action 24 becomes 63 + 24 - 23 = 64. A mount in none of
// the lists keeps base 23, which leaves the action as it was.
int TranslateRidingAction(int action, GraphicId mountGraphic, int mountBody)
{
    if (action < 23 || action > 29)
        return action;
    const auto names = [mountGraphic, mountBody](std::initializer_list<int> mounts) {
        return InList(mountGraphic, mounts) || InList(mountBody, mounts);
    };
    int base = 23;
    if (names({132, 191, 16028, 16045}))
        base = 63;
    else if (names({144, 16051}))
        base = 73;
    else if (names({170, 220, 16038, 16043}))
        base = 43;
    else if (names({171, 210, 218, 219, 16035, 16036, 16037, 16044}))
        base = 53;
    else if (names({187, 188, 193, 16026, 16056, 16058}))
        base = 83;
    else if (names({169, 195, 791, 16021, 16023, 16060}))
        base = 93;
    return base + action - 23;
}

// Expects the rider's action after TranslateRidingAction, since it recognises walk and run in the
// blocks of the different mounts. A rider at 64 is running, so a monster mount plays 19 and a sea
// creature 1; anything that is neither walk nor run makes the mount stand.
int GetMountModelAction(BodyClass mountClass, bool marked, int riderAction)
{
    const auto likeMonster = [riderAction] {
        return IsRidingWalk(riderAction) ? 0 : IsRidingRun(riderAction) ? 19 : 1;
    };
    const auto likeSeaCreature = [riderAction] {
        return IsRidingWalk(riderAction) ? 0 : IsRidingRun(riderAction) ? 1 : 2;
    };
    switch (mountClass) {
    case 0:
        return likeMonster();
    case 1:
        return likeSeaCreature();
    case 2:
        return marked ? likeMonster() : likeSeaCreature();
    default:
        return 2;
    }
}

int SelectActionForBody(const IdleContext& context)
{
    switch (context.modelClass) {
    case 0:
        return 17;
    case 1:
        return 3;
    case 2:
        return 9;
    case 3:
    case 4:
        // Being mounted outranks war mode, and war mode outranks what is held. The riding rest is
        // 25 moved to the mount's block, for example 65 on mount 132.
        if (context.mounted)
            return TranslateRidingAction(25, context.mountGraphic, context.mountBody);
        if (context.warMode)
            return 7;
        if (!context.held.holdsCountingItem)
            return 4;
        return context.held.countingItemGrasp3 ? 37 : 36;
    default:
        return 5;
    }
}

// Forgets the last step counter and the stopped move, so the first Update takes the counter as a
// starting point and not as a step.
void MobileAnimator::Begin(int idle)
{
    current_ = idle;
    previous_ = -1;
    looping_ = true;
    animationSet_ = true;
    counterSeen_ = false;
    stoppedMove_ = -1;
}

// Only records the change and describes it; the caller has to carry the command out, or current_
// no longer matches the model.
AnimatorCommand MobileAnimator::Start(const AnimatorInput& input, int action, bool loop)
{
    (void)input;
    previous_ = current_;
    current_ = action;
    looping_ = loop;
    return {.start = true, .action = action, .loop = loop};
}

AnimatorCommand MobileAnimator::Update(const AnimatorInput& in)
{
    const BodyClass c = in.modelClass;
    bool stepped = false;
    // A changed counter means a step was taken. It restarts the kStopDelay clock and lets a
    // stopped move start again.
    if (!counterSeen_ || in.stepCounter != lastCounter_) {
        stepped = counterSeen_;
        counterSeen_ = true;
        lastCounter_ = in.stepCounter;
        counterTime_ = in.now;
        if (stepped)
            stoppedMove_ = -1;
    }
    const auto in_set = [c](ActionSet set, int action) { return IsInActionSet(c, set, action); };
    // Another mobile's move with no step to show stands still: at once for a walk, after a while for the rest.
    const auto halts = [&](int action) {
        return !in.isPlayer && !stepped && in_set(ActionSet::Sustained, action) && in_set(ActionSet::Move, action) &&
               (in.now - counterTime_ > kStopDelay || (in_set(ActionSet::Walk, action) && !in.stepInProgress));
    };

    if (current_ == in.wanted) {
        if (in.wanted == in.idle)
            return {};
        if (halts(in.wanted)) {
            // The phase is the time since the walk began: begun at 10.0 and halted at 10.3, it
            // saves 0.3 for the resume below.
            if (in_set(ActionSet::Walk, in.wanted))
                walkPhase_ = in.now - in.animationStart;
            stoppedMove_ = in.wanted;
            return Start(in, in.idle, true);
        }
        // A one-shot action that has run out gives way to idle; a looping one stays as long as it
        // is wanted.
        if (!looping_ && in.currentDone)
            return Start(in, in.idle, true);
        return {};
    }

    // A move that has stopped, or has nothing to show, waits for the next step in the idle pose.
    if (in.wanted == stoppedMove_ || halts(in.wanted)) {
        // A one-shot action is allowed to finish before idle takes over.
        if (current_ != in.idle && (looping_ || in.currentDone))
            return Start(in, in.idle, true);
        return {};
    }
    // Moves cut in and are cut off at once. A human standing in 4 breaks into 11 at once too, but
    // 11 is not Sustained, so going back to 4 waits until it is done.
    const bool atOnce =
        animationSet_ && (in_set(ActionSet::Move, in.wanted) || in_set(ActionSet::Move, current_) ||
                          (in_set(ActionSet::Sustained, current_) &&
                           (in_set(ActionSet::Stand, current_) || !in_set(ActionSet::Stand, in.wanted))));
    if (!atOnce && !in.currentDone)
        return {};
    const bool loop = in_set(ActionSet::Looping, in.requested) && in_set(ActionSet::Sustained, in.wanted);
    AnimatorCommand command = Start(in, in.wanted, loop);
    // Backdating the start puts the walk at its saved phase: with 0.3 saved, a walk resumed at
    // 12.0 is given the start time 11.7.
    if (in_set(ActionSet::Walk, in.wanted) && in.stepInProgress) {
        command.resume = true;
        command.startTime = in.now - walkPhase_;
    }
    return command;
}
