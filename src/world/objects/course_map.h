// A map item, with the pins of the course plotted on it.
#pragma once

#include <vector>

#include "world/objects/item.h"

/// The values are the protocol's.
enum class PinOperation { Append = 1, Insert, Move, Remove, Clear };

class CCourseMap : public CItem {
public:
    using CItem::CItem;

    /// An unknown operation or an index outside the pins changes nothing.
    void EditPin(PinOperation operation, int index, Point pin);
    const std::vector<Point>& GetPins() const { return pins_; }

    bool IsCourseMap() const override { return true; }

private:
    std::vector<Point> pins_;
};
