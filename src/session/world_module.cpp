/*
 * Fills the hook tables through which world objects reach targeting, housing and walking code, and
 * releases those objects when the module goes.
 */
#include "session/world_module.h"

#include "world/housing/house_design.h"
#include "world/housing/multi_placement.h"
#include "world/map/map_blocks.h"
#include "world/walking/walk_driver.h"
#include "world/world_update.h"

WorldModule::WorldModule()
{
    targetingHooks.objectArrived = ClassifyTargetCandidate;
    targetingHooks.mobileTargeted = OpenTargetGump;
    targetingHooks.aimNextCursor = AimNextCursorAtTarget;

    worldHooks.makeSpellbook = [](Serial serial, GraphicId graphic, std::int8_t increment) -> CItem& {
        return *new CSpellbook(serial, graphic, increment);
    };
    // The lambdas capture nothing and look the singleton up at each call, so no hook keeps a
    // pointer to it.
    worldHooks.isDesigningHouse = [] { return CHouseDesign::Get().IsActive(); };
    worldHooks.isHiddenByDesign = [](const CTileObject& object) {
        return CHouseDesign::Get().IsHiddenByDesign(object);
    };
    worldHooks.isPlacingMulti = [] { return CMultiPlacement::Get().IsActive(); };
    worldHooks.cancelPlacement = [] { CMultiPlacement::Get().Cancel(); };
    worldHooks.requestTurn = RequestTurn;
    worldHooks.settlePlayerInView = SettlePlayerInView;
    worldHooks.resetWorldView = ResetWorldView;
    worldHooks.landCornerZ = GetLandCornerZ;
}

WorldModule::~WorldModule()
{
    // A destructor's body runs before the members are destroyed, so the hooks and housing state
    // still exist here.
    ReleaseWorldObjects();
}
