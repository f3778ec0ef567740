// The animation files have no sitting pose, so an upright figure is painted aside and then bent into one.
#pragma once

#include <array>

#include "client2d/view/views/figure.h"
#include "world/appearance/seats.h"

class SeatedComposite {
public:
    /// `direction` is one that the seat allows.
    SeatedComposite(const Figure& upright, const Seat& seat, int direction);

    void Draw(Surface target) const;
    /// Transparent outside the figure.
    Pixel GetSeatedPixel(Point point) const;

private:
    static constexpr Size kSize{64, 128};

    std::array<Pixel, kSize.width * kSize.height> upright_{};
    Rect area_;
    int direction_;
};
