// Turns what the server reports into objects, and keeps those moving between packets.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

/// An item on the ground, or a mobile.
struct ObjectUpdate {
    Serial serial = 0;
    GraphicId graphic = 0; ///< From 0x4000 on, a multi.
    std::int8_t increment = 0;
    std::uint16_t amount = 0;
    TilePos position;
    std::uint8_t direction = 0;
    HueId hue = 0;
    std::uint8_t flags = 0;
};

/// An item in a container.
struct ContentUpdate {
    Serial serial = 0;
    GraphicId graphic = 0;
    std::int8_t increment = 0;
    std::uint16_t amount = 0;
    Point position; ///< In the container's window.
    Serial container = 0;
    HueId hue = 0;
};

/// Creates or updates the object. One that lies outside the update range is released at once.
void UpdateObjectFromServer(ObjectUpdate update);
/// Replaces any object of that serial. Ignored without the container, or when that would destroy it or the player.
void AddItemFromServer(const ContentUpdate& update);

/// One step of the tick's logic group: the sweep, every mobile's walk and idling, and the animated tiles.
void UpdateWorld();
/// Hides the multi pieces that are far away, shows those that are near, and releases what left the update range.
void SweepUpdateRange();

/// Takes the player out of the world, and releases the player's equipment and every other item and mobile.
void ReleaseWorldObjects();
/// For a change of facet or season: resets the light, takes the player out of the world and forgets land, statics and
/// steps. Items and mobiles stay.
void ResetWorldView();

/// Steps the art of the objects on the animated-tile list that are in view. What a program's `AnimateTiles` does.
void AdvanceAnimatedTiles();
