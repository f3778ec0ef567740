// What the player does to objects: use them, pick them up and ask their names.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "world/objects/item.h"

/// An item is released when it is picked up. This is what remains of it until it is dropped or put back.
struct HeldItem {
    Serial serial = 0;
    GraphicId graphic = 0;
    GraphicId displayGraphic = 0;
    std::int8_t increment = 0;
    std::uint16_t amount = 0;      ///< How many were picked up.
    std::uint16_t stackAmount = 0; ///< How many there were.
    HueId hue = 0;
    HueId displayHue = 0;
    std::uint8_t flags = 0;
    std::uint8_t direction = 0;
    std::uint32_t tileFlags = 0;

    TilePos formerPosition;
    Serial formerParent = 0;        ///< 0 for the ground.
    std::optional<int> formerLayer; ///< Set when it was worn.
};

struct ObjectActions : Singleton<ObjectActions> {
    HeldItem held;
    bool pickUpPending = false; ///< Until the server ends or refuses the move.

    Serial lastObject = 0;
    GraphicId lastObjectGraphic = 0;
    Serial lastBandage = 0;
};

/// True, after saying so, when the player is dead.
bool RefuseGhost();
/// The double click on an item.
void UseObject(CTileObject& object);
void UseItemOnTarget(Serial item, Serial target);
bool IsBandage(const CItem& item);
/// The bandages used last while they exist, or else the first that lie directly in the backpack, or null.
CItem* FindBandage();

/// Not while another move is under way, nor as a ghost.
bool MayPickUp(const CItem& item);
/// Amount 0 asks the player how many of a stack, or with Shift held takes all. May release the item.
void BeginPickUp(CItem& item, int amount);
/// Rebuilds the held item where it was. Nothing happens when no pick-up is pending or the server re-sent the item.
void PutHeldItemBack();

/// The single click on a static.
void ShowStaticName(CTileObject& object);
/// The static, item or mobile at a point of the game view, or null.
CTileObject* PickWorldObjectAt(Point point, bool nearest);
