#include "session/world_module.h"

#include "world/world_update.h"

WorldModule::WorldModule()
{
    targetingHooks.objectArrived = ClassifyTargetCandidate;
    targetingHooks.mobileTargeted = OpenTargetGump;
    targetingHooks.aimNextCursor = AimNextCursorAtTarget;
}

WorldModule::~WorldModule()
{
    ReleaseWorldObjects();
}
