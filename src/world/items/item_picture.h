// How an item looks in a window or on the cursor. It is a plain value, which may outlive the item.
#pragma once

#include <optional>

#include "pixels/surface.h"

class CTileObject;

/// Of the item under the mouse.
constexpr HueId kHoveredItemHue = 53;

/// The display hue, flagged as partial where the tile data says so.
HueId GetHueInWindow(const CTileObject& item);

class ItemPicture {
public:
    explicit ItemPicture(const CTileObject& item);
    /// For an item that has no object.
    static ItemPicture Of(GraphicId graphic, HueId hue, std::uint16_t amount = 1, std::int8_t increment = 0);

    Size GetSize() const;
    /// The part of it that is not transparent.
    Rect VisibleRect() const;
    bool HitTest(Point at) const;
    void Draw(Surface target, Point at, bool hovered = false) const;

private:
    bool HasPixel(Point at) const;

    int graphic_ = -1;
    std::optional<GumpArtId> pieceArt_;
    HueId hue_;
    Point secondCopy_; ///< Not (0, 0) for a stack that is drawn twice.
};
