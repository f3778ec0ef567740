// How a two-legged figure stands, and the ways it moves. A figure faces south; all angles are in degrees.
#pragma once

#include <array>

#include "sample_data/paint/space.h"

struct LimbPose {
    float swing = 0;  ///< Forwards.
    float bend = 0;   ///< At the elbow or the knee.
    float spread = 0; ///< Outwards.
};

struct FigurePose {
    LimbPose leftArm{-2, 12, 8};
    LimbPose rightArm{-2, 12, 8};
    LimbPose leftLeg{1, 2, 3};
    LimbPose rightLeg{1, 2, 3};
    float lean = 0;  ///< Of the chest, forwards.
    float twist = 0; ///< Of the chest, bringing the left shoulder forwards.
    float look = 0;  ///< Of the head, to the right.
    float wrist = 0; ///< Tips what the right hand holds away from the elbow.
    float hop = 0;   ///< In units off the ground.
    float fall = 0;  ///< Of the whole body, onto its face or, when negative, its back.
    bool mounted = false;
};

constexpr float kThighLength = 15.5f, kShinLength = 15, kUpperArmLength = 11, kForearmLength = 10;
constexpr float kSaddleHeight = 48;

/// The axes of each bone. A limb hangs from its origin along -z. Index 0 is the left side.
struct Skeleton {
    explicit Skeleton(const FigurePose& pose, float shoulderReach = 7.2f);

    Stance pelvis, chest, head;
    std::array<Stance, 2> upperArm, forearm, hand, thigh, shin, foot;
};

/// A pose for each moment from 0 to 1.
using FigureMotion = FigurePose (*)(float);

FigurePose Standing(float);
FigurePose Walking(float moment);
FigurePose Running(float moment);
FigurePose Glancing(float moment);
FigurePose Stretching(float moment);
FigurePose Guarding(float);
FigurePose Advancing(float moment);
FigurePose Slashing(float moment);
FigurePose Thrusting(float moment);
FigurePose Casting(float moment);
FigurePose Invoking(float moment);
FigurePose Flinching(float moment);
FigurePose FallingBack(float moment);
FigurePose FallingForward(float moment);
FigurePose Riding(float moment);
FigurePose Galloping(float moment);
FigurePose SlashingMounted(float moment);
FigurePose Bowing(float moment);
FigurePose Waving(float moment);
