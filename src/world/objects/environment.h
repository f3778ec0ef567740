// The state of the world that belongs to no object: its light, its season and what stands out in it.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"
#include "world/objects/season.h"

class CItem;

/// The objects that are drawn in a telling hue; 0 for none. Just set them: the picture follows at its next frame.
struct Highlights {
    Serial mobileUnderMouse = 0; ///< Unless it sits, it shows that only in war mode and while targeting.
    Serial itemUnderMouse = 0;   ///< Only a movable one.
    Serial attackTarget = 0;     ///< As the server last confirmed it.
    Serial pagedPlayer = 0;      ///< Whose page the staff member is handling.
};

struct Environment : Singleton<Environment> {
    int globalLight = 0;   ///< The darkness that the server set, 0 to the program's darkest.
    int personalLight = 0; ///< What the player's own light takes off it, 0 to 31.
    int season = kSummer;
    Highlights highlights;
};

/// A level darker than the program's darkest is ignored, or taken as the darkest (`ProgramTraits`).
void SetGlobalLight(int level);
/// Only the player's level counts.
void SetPersonalLight(CItem& object, int level);
/// After the player entered or left the world.
void RefreshPersonalLight();
