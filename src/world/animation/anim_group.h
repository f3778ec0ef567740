// Which group of the animation files, and which frame of it, shows a body at this moment.
#pragma once

#include <optional>

#include "data/anim_files.h"
#include "world/objects/mobile.h"

/// Only five directions are stored; the other three are their mirror images.
constexpr int DirectionToAnimDirection(int direction)
{
    constexpr int kStored[] = {3, 2, 1, 0, 1, 2, 3, 4};
    return kStored[direction & 7];
}

constexpr bool DirectionMirrored(int direction)
{
    return (direction & 7) < 3;
}

/// Humans and the things that they wear.
constexpr bool IsHumanSetAnim(int anim)
{
    return anim >= 400 && anim <= 999;
}

/// A ghost is drawn with the body that it had in life.
int GetLivingBody(int body);

struct AnimSelection {
    int fileSet = 0;
    int group = -1; ///< Negative when the body's number is too low for the set of its type.
    int frame = 0;
};

/// `body` is the mobile's own, its mount's or a worn item's. While the mobile plays an action, `playing` gives its
/// number and frame; it is translated for the type of the body that is really shown.
AnimSelection SelectAnimGroup(int body, const CMobile& mobile, std::optional<ActionFrame> playing);
/// The standing or riding pose from which a sitter who faces `direction` is made.
AnimSelection SelectSeatedAnimGroup(int body, int direction);
/// The last frame of the fall. `direction` is a corpse's, with its flag.
AnimSelection GetDeathAnimGroup(int body, int direction);

/// None when the group or the frame is missing.
std::optional<AnimFrameRecord> FetchAnimFrame(const AnimSelection& selection);

/// The frame for `SelectAnimGroup`, or for the pose in which the server holds the mobile. A creature that lacks the
/// action is shown standing; a worn item that lacks it is not shown.
/// The group's frame count becomes the length of the mobile's action (1 in a pose), so an action that the server
/// gave too few or too many frames ends when its pictures do; the last group fetched for a figure decides.
std::optional<AnimFrameRecord> GetAnimationFrame(int body, CMobile& mobile, std::optional<ActionFrame> playing);
