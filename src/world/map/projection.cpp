/*
 * Adds the step offset for the player, subtracts it for other mobiles.
 */
#include "world/map/projection.h"

#include "world/objects/mobile.h"

Point GetMobileAnchor(const CMobile& mobile)
{
    return GetFootPoint({mobile.x, mobile.y, mobile.drawZ}) +
           (mobile.IsPlayer() ? mobile.stepOffset : -mobile.stepOffset);
}
