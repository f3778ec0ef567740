// The contents of one container, laid out in a part of a window.
#pragma once

#include "world/items/dropping.h"
#include "world/items/item_picture.h"

/// It keeps nothing about the items, so it cannot be out of date. Points are the window's.
struct ContentsView {
    Serial container = 0;
    Rect area;    ///< Every picture is kept inside it.
    Point origin; ///< Where an item lies whose place is (0, 0).

    void Draw(Surface canvas, Serial hovered) const;
    /// The topmost item with a pixel there, or null.
    const CItem* ItemAt(Point at) const;
    /// Where an item of this container is drawn.
    Rect GetItemRect(const CItem& item) const;
    DropPlan PlanDrop(Point mouse, const Rect& picture) const;
};
