/*
 * Turns a few joint angles into the placed bones of a figure, and supplies the motions that yield
 * those angles for a moment from 0 to 1. Walking, running and riding are built on sine waves, so
 * they end where they began; gestures and blows ease through key poses with Through. The Skeleton
 * constructor then chains the stances from the pelvis outwards, each bone starting from the one
 * before it, so the order of its steps matters.
 */
#include "sample_data/figures/pose.h"

#include "sample_data/paint/colour.h"

namespace {

// Matches the foot in CoverFeet, whose toe reaches 1.3 + 1.3 = 2.6 below the ankle. If one
// changes, the feet sink or float.
constexpr float kAnkleHeight = 2.6f;

float Wave(float turns)
{
    return std::sin(turns * kFullTurn);
}

LimbPose Between(LimbPose a, LimbPose b, float t)
{
    return {Mix(a.swing, b.swing, t), Mix(a.bend, b.bend, t), Mix(a.spread, b.spread, t)};
}

/// Eases through poses that are evenly spread over the motion.
FigurePose Through(std::initializer_list<FigurePose> keys, float moment)
{
    const int last = static_cast<int>(keys.size()) - 1;
    // The limit makes moment 1 the end of the last pair instead of a step past the keys. At least
    // two keys are needed. With four, moment 0.5 gives 1.5: index 1, halfway from the second to
    // the third.
    const int index = std::min(Floor(moment * last), last - 1);
    const float t = SmoothStep(0, 1, moment * last - index);
    const FigurePose& to = keys.begin()[index + 1];
    // The hop and the mounted flag are not blended below; they stay those of the earlier key.
    FigurePose pose = keys.begin()[index];
    for (const auto limb : {&FigurePose::leftArm, &FigurePose::rightArm, &FigurePose::leftLeg, &FigurePose::rightLeg})
        pose.*limb = Between(pose.*limb, to.*limb, t);
    for (const auto angle :
         {&FigurePose::lean, &FigurePose::twist, &FigurePose::look, &FigurePose::wrist, &FigurePose::fall})
        pose.*angle = Mix(pose.*angle, to.*angle, t);
    return pose;
}

/// The knee folds while the leg comes forwards.
LimbPose Stride(float phase, float reach, float fold)
{
    // The offset of 0.31 puts the deepest fold at phase 0.94, just before the leg passes under the
    // body. For a walk, with reach 24 and fold 44, the knee bends between 4 and 48 degrees.
    return {reach * Wave(phase) + fold / 6, 4 + fold * std::max(Wave(phase + 0.31f), 0.f), 2};
}

constexpr LimbPose kFrontLeg{26, 26, 8}, kBackLeg{-6, 20, 9};
constexpr FigurePose kGuard{{25, 80, 14}, {8, 75, 20}, kFrontLeg, kBackLeg, 8, 14, 14, 25};

FigurePose InSaddle(FigurePose pose)
{
    // Replaces whatever the legs were doing, which lets a motion made for standing be reused on
    // horseback.
    pose.leftLeg = pose.rightLeg = {52, 72, 42};
    pose.mounted = true;
    return pose;
}

FigurePose Falling(float moment, float fall)
{
    // Lean and fall take the sign of the argument, so one set of keys serves both directions: for
    // -90 the body first tips back by 22.5 degrees.
    const FigurePose buckled{{30, 40, 30}, {40, 30, 30}, {35, 65, 6}, {25, 55, 8}, fall / 5, 0, 0, 40, 0, fall / 4};
    const FigurePose down{{0, 10, 55}, {0, 5, 25}, {4, 8, 12}, {0, 0, 7}, 0, 0, 45, 85, 0, fall};
    return Through({{}, buckled, down}, moment);
}

} // namespace

Skeleton::Skeleton(const FigurePose& pose, float shoulderReach)
{
    // How far the ankle hangs below the hip, from the cosines of the thigh's and the shin's
    // angles. Spread is left out.
    const auto drop = [](LimbPose leg) {
        return kThighLength * Around(leg.swing / 360, 1).x + kShinLength * Around((leg.swing - leg.bend) / 360, 1).x;
    };
    // The leg that reaches lower carries the figure and the other foot hangs free. With the
    // smaller value the lower foot would sink into the ground.
    const float standing = std::max(drop(pose.leftLeg), drop(pose.rightLeg)) + kAnkleHeight + pose.hop;
    // A falling body slides back, to end up lying across its own tile.
    const Stance root = Stance().Moved({0, -32 * Wave(pose.fall / 360), std::abs(pose.fall) / 24}).Pitched(pose.fall);
    // The height is laid off along the tilted root. At a fall of 90 degrees the 33 units point
    // forwards, and the slide of -32 brings the pelvis back over the tile. In the saddle the legs
    // have no say in the height.
    pelvis = root.Moved({0, 0, pose.mounted ? kSaddleHeight + pose.hop : standing});
    chest = pelvis.Moved({0, 0, 4}).Pitched(pose.lean).Yawed(pose.twist);
    // The head takes back a third of the lean and all of the twist, so look counts from the
    // pelvis. In guard, twist and look are both 14 and the head sits straight on the chest.
    head = chest.Moved({0, 0.5f, 23}).Pitched(-pose.lean / 3).Yawed(pose.look - pose.twist);

    for (const int side : {0, 1}) {
        // Mirrors offsets, spreads and rolls, so that a positive spread leads away from the body
        // on both sides.
        const float outwards = side == 0 ? 1 : -1;
        const LimbPose arm = side == 0 ? pose.leftArm : pose.rightArm;
        const LimbPose leg = side == 0 ? pose.leftLeg : pose.rightLeg;
        upperArm[side] =
            chest.Moved({shoulderReach * outwards, 0, 14.2f}).Pitched(-arm.swing).Rolled(-arm.spread * outwards);
        forearm[side] = upperArm[side].Moved({0, 0, -kUpperArmLength}).Pitched(-arm.bend);
        hand[side] = forearm[side].Moved({0, 0, -kForearmLength - 1.2f}).Pitched(side == 0 ? 0 : pose.wrist);
        thigh[side] = pelvis.Moved({3.1f * outwards, 0, 0}).Rolled(-leg.spread * outwards).Pitched(-leg.swing);
        // The knee bends with the opposite sign to the elbow: the shin folds backwards, the
        // forearm forwards.
        shin[side] = thigh[side].Moved({0, 0, -kThighLength}).Pitched(leg.bend);
        // Takes back 30 of the 42 degrees that the thighs spread in the saddle. It must come
        // before the foot, which starts from the shin.
        if (pose.mounted)
            shin[side] = shin[side].Rolled(30 * outwards);
        // Undoes half of the shin's tilt: a shin tilted by 26 degrees leaves the foot at 13.
        foot[side] = shin[side].Moved({0, 0, -kShinLength}).Pitched((leg.swing - leg.bend) / 2).Yawed(-10 * outwards);
    }
}

FigurePose Standing(float)
{
    return {};
}

FigurePose Walking(float moment)
{
    const float swing = 24 * Wave(moment);
    // Each arm swings against the leg on its side, and the legs are half a cycle apart.
    return {{-swing, 18, 8}, {swing, 18, 8}, Stride(moment, 24, 44), Stride(moment + 0.5f, 24, 44), 3, -swing / 4};
}

FigurePose Running(float moment)
{
    const float swing = 44 * Wave(moment);
    FigurePose pose{{-swing - 8, 85, 10},
                    {swing - 8, 85, 10},
                    Stride(moment, 40, 95),
                    Stride(moment + 0.5f, 40, 95),
                    16,
                    -swing / 4};
    pose.wrist = 35;
    // The square is never negative and peaks twice a cycle, once for each step.
    pose.hop = 4.5f * Wave(moment) * Wave(moment);
    return pose;
}

FigurePose Glancing(float moment)
{
    return Through({{}, {.twist = 8, .look = 50}, {}, {.twist = -8, .look = -50}, {}}, moment);
}

FigurePose Stretching(float moment)
{
    return Through({{}, {.leftArm = {-20, 70, 35}, .rightArm = {-20, 70, 35}, .lean = -8}, {}}, moment);
}

FigurePose Guarding(float)
{
    return kGuard;
}

FigurePose Advancing(float moment)
{
    FigurePose pose = kGuard;
    pose.leftLeg = Stride(moment, 22, 44);
    pose.rightLeg = Stride(moment + 0.5f, 22, 44);
    return pose;
}

FigurePose Slashing(float moment)
{
    const FigurePose raised{{35, 70, 20}, {140, 55, 25}, kFrontLeg, kBackLeg, -6, 30, 0, 10};
    const FigurePose struck{{-15, 60, 25}, {62, 8, 0}, {40, 40, 8}, {-20, 12, 9}, 20, -30, 0, 65};
    return Through({kGuard, raised, struck, kGuard}, moment);
}

FigurePose Thrusting(float moment)
{
    const FigurePose drawn{{45, 60, 10}, {-35, 110, 20}, kFrontLeg, kBackLeg, 0, 35, 0, 70};
    const FigurePose lunged{{-20, 70, 20}, {98, 4, 25}, {44, 44, 8}, {-24, 8, 9}, 16, -35, 0, 88};
    return Through({kGuard, drawn, lunged, kGuard}, moment);
}

FigurePose Casting(float moment)
{
    const FigurePose gathered{.leftArm = {10, 125, 25}, .rightArm = {10, 125, 25}, .lean = -8};
    return Through({{}, gathered, {{100, 5, 6}, {100, 5, 6}, kFrontLeg, kBackLeg, 12}, {}}, moment);
}

FigurePose Invoking(float moment)
{
    const FigurePose raised{.leftArm = {160, 12, 30}, .rightArm = {160, 12, 30}, .lean = -10, .wrist = 70};
    // The same key twice holds the arms up for the middle third.
    return Through({{}, raised, raised, {}}, moment);
}

FigurePose Flinching(float moment)
{
    return Through({kGuard, {{60, 100, 20}, {30, 90, 35}, kFrontLeg, kBackLeg, -20, 0, 25}, kGuard}, moment);
}

FigurePose FallingBack(float moment)
{
    return Falling(moment, -90);
}

FigurePose FallingForward(float moment)
{
    return Falling(moment, 90);
}

FigurePose Riding(float moment)
{
    return InSaddle({.leftArm = {18, 58, 2}, .rightArm = {18, 58, 2}, .lean = 3 + 2 * Wave(moment), .wrist = 10});
}

FigurePose Galloping(float moment)
{
    // The hop runs from 0 to 2, so the rider does not dip below the saddle's height.
    return InSaddle(
        {.leftArm = {42, 55, 4}, .rightArm = {42, 55, 4}, .lean = 20 + 4 * Wave(moment), .hop = 1 + Wave(moment)});
}

FigurePose SlashingMounted(float moment)
{
    return InSaddle(Slashing(moment));
}

FigurePose Bowing(float moment)
{
    return Through({{}, {.leftArm = {-25, 30, 12}, .rightArm = {30, 90, -15}, .lean = 50}, {}}, moment);
}

FigurePose Waving(float moment)
{
    return Through({{}, {.leftArm = {130, 50, 45}}, {.leftArm = {150, 15, 15}}, {.leftArm = {130, 50, 45}}, {}},
                   moment);
}
