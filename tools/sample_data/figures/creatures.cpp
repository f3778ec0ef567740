/*
 * Builds a horse, a wolf and a troll out of eggs, limbs, cones and balls for a given pose. The two
 * beasts share a routine that places trunk and legs and returns the trunk's stance, from which
 * neck, head and tail are then hung, so that all of them follow when the beast falls. The troll
 * stands on the skeleton that people use, and is enlarged at the end. Throughout, x runs sideways,
 * y forwards and z up, and `In` sets the stance for every shape after it until the next `In`, so
 * the order of the calls matters.
 */
#include "sample_data/figures/creatures.h"

#include "sample_data/paint/stuffs.h"

namespace {

constexpr Stuff kEye{Rgb(0x181418)};

// The measures in which one four-legged beast differs from another; the gait is the same for all.
struct BeastBuild {
    Float3 barrel; ///< The radii of the trunk.
    float height;  ///< Of the trunk's middle.
    float legGirth;
    Stuff coat;
    Stuff feet;
};

/// Adds the trunk and the legs, and gives the trunk's axes.
Stance AddTrunkAndLegs(Sculpture& beast, const BeastBuild& build, const BeastPose& pose)
{
    const auto [width, length, depth] = build.barrel;
    // As the beast rolls over, its middle sinks from standing height to the trunk's sideways
    // radius, so that it ends up lying on the ground. The wolf's goes from 18 down to 4.4, and is
    // at 11.2 when half fallen.
    const Stance trunk = Stance().Moved({0, 0, Mix(build.height, width, std::abs(pose.fall) / 90)}).Rolled(pose.fall);
    beast.In(trunk).Egg({}, build.barrel, build.coat);
    for (const float end : {-1.f, 1.f}) {
        beast.In(trunk).Egg({0, end * length * 0.58f, 0.4f}, {width * 0.95f, depth * 0.95f, depth * 0.98f}, build.coat);
        for (const float side : {-1.f, 1.f}) {
            // Where each leg is in the cycle. Walking, the four lags are 0.375, 0.125, -0.125 and
            // -0.375, so the feet follow each other at even quarters. Galloping, the front legs
            // (0.16 and 0.28) move nearly together, and so do the hind legs (-0.28 and -0.16).
            const float lag = pose.gallops ? 0.22f * end + 0.06f * side : 0.25f * side + 0.125f * end;
            const float swing = pose.stride * std::sin((pose.phase + lag) * kFullTurn);
            // The knee bends only while the leg swings forwards, where the cosine is positive, and
            // stays straight while it pushes back. A stride of 20 degrees folds it by up to 32.
            const float fold = 1.6f * pose.stride * std::max(std::cos((pose.phase + lag) * kFullTurn), 0.f);
            // Half the way from the hip, which sits 0.3 of the depth below the trunk's middle, to
            // half a girth above the ground. For the wolf that is (18 - 1.44 - 0.625) / 2, or
            // about 7.97. A new build needs enough height to keep this positive.
            const float bone = (build.height - depth * 0.3f - build.legGirth / 2) / 2;
            // The hind legs are bent even at rest: 12 degrees here, and 14 the other way in the
            // lower bone.
            const Stance upper = trunk.Moved({side * width * 0.55f, end * length * 0.64f, -depth * 0.3f})
                                     .Pitched(-swing - fold / 3 + (end < 0 ? 12 : 0));
            beast.In(upper).Limb({}, build.legGirth * 2.3f, {0, 0, -bone}, build.legGirth * 1.1f, build.coat);
            beast.In(upper.Moved({0, 0, -bone}).Pitched(fold - (end < 0 ? 14 : 0)))
                .Cone({}, build.legGirth, {0, 0, -bone}, build.legGirth * 0.8f, build.coat * 0.85f);
            beast.Egg({0, 0.5f, -bone}, {build.legGirth * 1.15f, build.legGirth * 1.45f, build.legGirth * 1.1f},
                      build.feet);
        }
    }
    return trunk;
}

// The neck's tilt: the stoop plus a sway of 15 percent of the stride, once per cycle. That is 3
// degrees at a walk and none when standing.
float Nod(const BeastPose& pose)
{
    return pose.stoop + pose.stride * 0.15f * std::sin(pose.phase * kFullTurn);
}

} // namespace

Sculpture ModelHorse(const BeastPose& pose)
{
    constexpr Stuff kCoat{Rgb(0xA86838), nullptr, 0.1f}, kMane{Rgb(0x403028), GrainPattern};
    Sculpture horse;
    const Stance trunk = AddTrunkAndLegs(horse, {{8.2f, 21, 9.6f}, kSaddleHeight - 13.5f, 2.1f, kCoat, kMane}, pose);
    // The saddlecloth is an egg slightly larger than the trunk, of which the cuts leave the part
    // between y -8 and 7 and above z -2.
    horse.In(trunk)
        .Egg({0, 0, 0}, {8.9f, 25, 10.3f}, {Rgb(0x38589C)})
        .Cut({0, 7, 0}, {0, 1, 0})
        .Cut({0, -8, 0}, {0, -1, 0})
        .Cut({0, 0, -2}, {0, 0, -1});
    horse.Egg({0, -0.5f, 8}, {5.4f, 6.5f, 2.6f}, kHide * 0.6f);
    // The tail streams out further the longer the stride: 16 degrees at rest, 56 at a gallop.
    horse.In(trunk.Moved({0, -20, 5}).Pitched(16 + pose.stride)).Egg({0, 0, -10}, {2.2f, 3, 12}, kMane);

    const Stance neck = trunk.Moved({0, 14, 2}).Pitched(34 + Nod(pose));
    horse.In(neck.Scaled({0.7f, 1, 1})).Limb({}, 7, {0, 0, 20}, 4, kCoat);
    horse.Egg({0, -4.4f, 13}, {1.9f, 3.2f, 12}, kMane);
    // The head takes back half of the neck's nod. At rest it points 38 degrees down; with a stoop
    // of 70 the neck is at 104, the head turns back by 31, and the muzzle ends at 73.
    horse.In(neck.Moved({0, 0, 21}).Pitched(4 - Nod(pose) / 2)).Limb({}, 3.8f, {0, 11, 0}, 2.3f, kCoat);
    horse.Egg({0, 5.5f, 2.6f}, {0.9f, 4.5f, 0.9f}, kLinen);
    horse.Rod({0, 7.5f, 0}, {0, 8.5f, 0}, 3, kMane);
    for (const float side : {-1.f, 1.f}) {
        horse.Cone({2 * side, -2, 2}, 1.3f, {2.6f * side, -5, 6}, 0.3f, kCoat);
        horse.Ball({3 * side, 2.2f, 1.2f}, 0.8f, kEye);
    }
    return horse;
}

Sculpture ModelWolf(const BeastPose& pose)
{
    constexpr Stuff kFur{Rgb(0x98989C), MottledPattern}, kPale{Rgb(0xD8D4CC)};
    Sculpture wolf;
    const Stance trunk = AddTrunkAndLegs(wolf, {{4.4f, 13, 4.8f}, 18, 1.25f, kFur, kPale}, pose);
    wolf.In(trunk).Egg({0, 0, 2.4f}, {3.4f, 12, 3.2f}, kFur * 0.65f);
    wolf.In(trunk.Moved({0, -11, 2}).Pitched(42 + pose.stride)).Egg({0, 0, -7}, {2, 2.3f, 8}, kFur * 0.8f);

    const Stance neck = trunk.Moved({0, 9, 1}).Pitched(52 + Nod(pose));
    wolf.In(neck).Limb({}, 5.4f, {0, 0, 8}, 3.9f, kFur);
    // The -42 nearly undoes the neck's 52, so the wolf looks almost level, 10 degrees down.
    wolf.In(neck.Moved({0, 0, 9}).Pitched(-42 - Nod(pose) / 2)).Ball({}, 4, kFur);
    wolf.Limb({0, 2.5f, -1}, 2.2f, {0, 7.5f, -1.2f}, 1.3f, kPale);
    wolf.Ball({0, 8.6f, -0.7f}, 0.9f, kEye);
    for (const float side : {-1.f, 1.f}) {
        wolf.Cone({2.2f * side, -0.5f, 2.5f}, 1.6f, {2.9f * side, -0.8f, 7.2f}, 0.2f, kFur * 0.7f);
        wolf.Ball({1.8f * side, 3.2f, 1.2f}, 0.7f, Glowing(Rgb(0xF0C030)));
    }
    return wolf;
}

Sculpture ModelTroll(const FigurePose& pose)
{
    // Hue 144, which the client draws an enemy in while it is fought, at about the hide's own red: so the troll looks
    // the same when it is fought as when it stands.
    constexpr Stuff kHideOfTroll{Rgb(0x9A5B1C)};
    FigurePose hunched = pose;
    // The stoop of 16 degrees fades out as the troll falls, so that it lies flat at 90.
    hunched.lean += 16 * (1 - std::abs(pose.fall) / 90);
    const Skeleton bones(hunched, 10);
    Sculpture troll;
    troll.In(bones.pelvis).Egg({0, 0, -1}, {8.4f, 6.6f, 7}, kHide * 0.8f);
    troll.In(bones.chest).Egg({0, 1.5f, 4}, {7.8f, 7, 7.5f}, kHideOfTroll * 1.12f);
    troll.Egg({0, -0.5f, 13}, {10, 7, 7.5f}, kHideOfTroll);
    for (const int side : {0, 1}) {
        troll.In(bones.upperArm[side]).Limb({}, 4.4f, {0, 0, -kUpperArmLength}, 2.9f, kHideOfTroll);
        troll.In(bones.forearm[side]).Limb({}, 2.9f, {0, 0, -kForearmLength - 1}, 3.3f, kHideOfTroll);
        troll.In(bones.thigh[side]).Limb({}, 4.4f, {0, 0, -kThighLength}, 3.1f, kHideOfTroll);
        troll.In(bones.shin[side]).Cone({}, 3.1f, {0, 0, -kShinLength}, 2.6f, kHideOfTroll * 0.9f);
        troll.In(bones.foot[side]).Egg({0, 2, -0.6f}, {3, 5.2f, 2.2f}, kHideOfTroll * 0.9f);
    }
    troll.In(bones.hand[1].Pitched(20)).Limb({0, -3, 0}, 1.2f, {0, 20, 0}, 3.4f, kOak);
    troll.In(bones.head.Moved({0, 3.5f, -1.5f})).Ball({}, 4.6f, kHideOfTroll);
    troll.Egg({0, 2, -2.6f}, {4, 3.6f, 2.5f}, kHideOfTroll * 1.12f);
    for (const float side : {-1.f, 1.f}) {
        troll.Cone({2.3f * side, 4.8f, -2.4f}, 0.8f, {2.8f * side, 6, 0.4f}, 0.3f, kLinen * 1.2f);
        troll.Cone({4 * side, 0, 0}, 1.6f, {8.5f * side, -1, 2.5f}, 0.2f, kHideOfTroll);
        troll.Ball({1.7f * side, 3.9f, 1.2f}, 0.75f, Glowing(Rgb(0xF85020)));
    }
    // The troll is modelled at the skeleton's own bone lengths and only then scaled as a whole.
    // Scaling about the origin keeps the joints together and the ground at height 0.
    Sculpture grown;
    grown.In(Stance().Scaled({1.25f, 1.25f, 1.15f})).Add(troll);
    return grown;
}
