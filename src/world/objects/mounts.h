// The creature that an item on the mount layer stands for.
#pragma once

#include <optional>

#include "base/ids.h"

class CItem;

/// Any graphic that is not listed gives a horse.
BodyId GetMountBody(GraphicId graphic);
bool IsMountBody(int body);

struct MountLook {
    BodyId body = 0;
    HueId hue = 0;
    int riderRaise = 0; ///< In pixels.
};

MountLook GetMountLook(const CItem& mount);

/// What the mount does while its rider shows `riderAction`; none when it is not to be drawn.
std::optional<int> GetMountAction(BodyId mountBody, int riderAction);
