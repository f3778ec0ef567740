// Where the held item goes when it is let go. The interface finds what lies under the mouse, asks for a plan and
// carries that out. No plan means that the item cannot go there.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/ids.h"

class CDrawable;
class CItem;
class CMobile;

struct Drop {
    Serial target = 0; ///< A container, a stack, a mobile or `kDropOnGround`.
    TilePos at;
    std::optional<std::uint8_t> layer = std::nullopt; ///< Set when the mobile is to wear the item.
};

using DropPlan = std::optional<Drop>;

/// Into a container, to a mobile, or onto a stack of the same things.
DropPlan PlanDropOnObject(const CItem& object);
/// The same, or else onto the land or the surface that was picked.
DropPlan PlanDropInWorld(CDrawable& picked);
/// To a place in the container's window, unless the item that lies there takes it.
DropPlan PlanDropInContainer(const CItem& container, Point at, const CItem* itemThere);
/// Into the worn container that was hit, or else onto the body.
DropPlan PlanDropOnPaperdoll(const CMobile& mobile, const CItem* wornThere);

/// Without a plan, the server is asked to put the item back.
void DropHeldItem(const DropPlan& plan);
