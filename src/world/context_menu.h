// The menu of things to do with an object, which the server sends when it is asked. There is one at a time.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

struct ContextMenuEntry {
    MessageId text = 0;
    std::uint16_t tag = 0;
    bool disabled = false; ///< Only its look: it is sent like any other, and the server decides.
    bool fullMenuOnly = false;
    std::optional<Pixel> colour;
};

struct ContextMenu : Singleton<ContextMenu> {
    Serial object = 0; ///< The last one asked about.
    Point askedAt;     ///< Where the mouse was then.
    std::vector<ContextMenuEntry> entries;
};

/// For every single click on an object: asks for its menu when the server has menus and Shift is as the player set it.
void OfferContextMenu(Serial object);
void RequestContextMenu(Serial object);
/// Dropped unless it has entries and is about the object last asked about, which still exists.
void ReceiveContextMenu(Serial object, std::vector<ContextMenuEntry> entries);
/// Closes the menu. Nothing is sent when the object has gone.
void ChooseContextMenuEntry(std::uint16_t tag);

Pixel GetContextMenuColour(const ContextMenuEntry& entry);
/// Where a menu of that size opens: at the mouse, or pulled in from the edges of the screen.
Point PlaceContextMenu(Size menu, Size screen);
