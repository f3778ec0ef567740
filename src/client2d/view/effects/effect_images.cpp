/*
 * Chooses which picture an effect shows at each update. The constructor settles order, range and
 * pace from the request and the graphic's data; `Step` counts updates and calls `Advance` when the
 * interval is reached.
 */
#include "client2d/view/effects/effect_images.h"

#include "data/anim_data.h"
#include "data/tile_data.h"
#include "platform/random.h"

namespace {

constexpr GumpArtId kFirstLightningArt = 20000;
constexpr GumpArtId kLastLightningArt = 20009;

} // namespace

EffectImages::EffectImages(const EffectRequest& request) : first_(request.graphic), last_(first_), current_(first_)
{
    if (request.kind == EffectKind::Lightning) {
        order_ = Order::Random;
        first_ = kFirstLightningArt;
        last_ = kLastLightningArt;
        Advance();
        return;
    }
    if (const AnimData& animation = GetAnimData(first_); animation.count != 0) {
        order_ = Order::Animated;
        current_ = first_ + animation.frames[0];
        interval_ = animation.start;
        return;
    }
    const bool moves = request.kind == EffectKind::Moving;
    // A quality of 5 on graphic 100 gives 100 to 104, and 0 or 1 gives one picture. A missile with
    // a fixed direction stays on its first.
    if (!moves || !request.fixedDirection)
        last_ = first_ + std::max(GetStaticTileData(first_).quality - 1, 0);
    if (!moves) {
        order_ = request.reverse ? Order::Backward : Order::Forward;
        // With a single picture, bouncing would step outside the range.
        bounce_ = request.bounce && last_ > first_;
        // Speed 10 changes the picture at each update, speed 7 at every fourth.
        interval_ = static_cast<std::uint8_t>(11 - request.speed);
    }
}

bool EffectImages::Step()
{
    if (++sinceChange_ < interval_)
        return false;
    sinceChange_ = 0;
    const int before = current_;
    Advance();
    // A random draw may repeat the picture, which then counts as no change.
    return current_ != before;
}

void EffectImages::Advance()
{
    switch (order_) {
    case Order::Animated: {
        const AnimData& animation = GetAnimData(first_);
        frame_ = frame_ + 1 < animation.count ? frame_ + 1 : 0;
        interval_ = animation.interval;
        current_ = first_ + animation.frames[frame_];
        break;
    }
    case Order::Random:
        current_ = first_ + RandomInt(last_ - first_ + 1);
        break;
    case Order::Backward:
        // Bouncing shows the end picture once: in 100 to 103, 100 is followed by 101 and not by
        // 100 again.
        if (--current_ < first_) {
            current_ = bounce_ ? first_ + 1 : last_;
            order_ = bounce_ ? Order::Forward : order_;
        }
        break;
    case Order::Forward:
        if (++current_ > last_) {
            current_ = bounce_ ? last_ - 1 : first_;
            order_ = bounce_ ? Order::Backward : order_;
        }
        break;
    }
}
