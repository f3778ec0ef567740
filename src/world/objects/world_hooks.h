// What the objects, the map and the target cursor ask of the rooms of the world above them: magic, housing,
// walking and the world's updates. The owner of the world's state sets each hook once, before the first packet.
#pragma once

#include <cstdint>
#include <functional>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "world/objects/land_heights.h"

class CItem;
class CTileObject;

struct WorldHooks : Singleton<WorldHooks> {
    /// Makes the item of a spellbook's graphic.
    std::function<CItem&(Serial, GraphicId, std::int8_t increment)> makeSpellbook;
    /// While a house is designed, roofs lift with the clip height and pieces above the player's level are hidden.
    std::function<bool()> isDesigningHouse;
    std::function<bool(const CTileObject&)> isHiddenByDesign;
    /// While a multi is being placed, as while a house is designed, mobiles play no idle animations.
    std::function<bool()> isPlacingMulti;
    /// Leaving target mode drops a multi that was being placed.
    std::function<void()> cancelPlacement;
    /// Turns the player, for the screen octant, without moving it.
    std::function<void(int octant)> requestTurn;
    /// The view centre jumped: the player's drawing height settles and the view goes there.
    std::function<void()> settlePlayerInView;
    /// The heights of the land's corners at a tile, from the map's files.
    std::function<LandCorners(TilePoint)> landCornerZ;
    /// The facet changed: the light, the player's place, the land and the walk queue start afresh.
    std::function<void()> resetWorldView;
};
