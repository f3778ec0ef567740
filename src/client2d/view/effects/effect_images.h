// The run of pictures that an effect shows.
#pragma once

#include "seam/world_presenter.h"

class EffectImages {
public:
    explicit EffectImages(const EffectRequest& request);

    /// A static graphic, or gump art for lightning.
    int Current() const { return current_; }
    /// One update. True when the picture is another one now.
    bool Step();

private:
    enum class Order { Forward, Backward, Animated, Random };

    void Advance();

    Order order_ = Order::Forward;
    bool bounce_ = false;
    int first_;
    int last_;
    int current_;
    int frame_ = 0; ///< Of an animated graphic.
    std::uint8_t interval_ = 1;
    std::uint8_t sinceChange_ = 0;
};
