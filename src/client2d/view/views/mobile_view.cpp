/*
 * Shows a mobile either upright or bent onto a seat. UpdateScreenRect looks up the seat and stores
 * it in seat_; drawing, hit-testing and the seated direction all rely on that stored value until
 * the next update. The figure itself is not kept but built afresh for each call, so it follows the
 * current action and look. FollowSurroundings compares the stored seat and culling state with the
 * present ones and refreshes the view when they differ.
 */
#include "client2d/view/views/mobile_view.h"

#include "client2d/view/effects/effect_sequences.h"
#include "client2d/view/effects/effects.h"
#include "client2d/view/frame/scene_look.h"
#include "client2d/view/views/mobile_figure.h"
#include "client2d/view/views/seated_composite.h"
#include "data/mob_types.h"
#include "world/map/projection.h"
#include "world/objects/direction.h"
#include "world/objects/mounts.h"

namespace {

constexpr GraphicId kBroadMounts[] = {16016, 16020, 16024, 16061, 16062};

const Seat* FindSeatOf(const CMobile& mobile)
{
    const CTileObject* object = FindSeatUnder(mobile);
    return object ? FindSeat(object->graphic) : nullptr;
}

} // namespace

void MobileView::UpdateScreenRect()
{
    seat_ = FindSeatOf(mobile_);
    const Figure figure = seat_ ? BuildSeatedFigure(mobile_, GetSeatedDirection(), {}) : BuildMobileFigure(mobile_, {});
    Rect bounds = figure.GetBounds();
    // The bounds are those of the upright figure, while the seated one is bent and moved, so they
    // are widened: {100, 50, 140, 120} becomes {84, 34, 156, 152}.
    if (seat_ && !figure.IsEmpty())
        bounds = {bounds.left - 16, bounds.top - 16, bounds.right + 16, bounds.bottom + 32};
    SetShape(figure, GrowForAttachedEffects(mobile_, bounds), GetFootPoint({mobile_.x, mobile_.y, mobile_.drawZ}).y,
             ChooseSlicing());
}

void MobileView::Draw(Surface target, const SceneLook& look) const
{
    // Leaving here also skips the effects attached to the mobile.
    if (IsUnseenSitter(look))
        return;
    if (seat_)
        DrawSeated(target, look);
    else
        BuildMobileFigure(mobile_, look).Draw(target);
    DrawAttachedEffects(target, mobile_, GetScreenRect().Center());
}

bool MobileView::HitTest(Point point, const SceneLook& look) const
{
    if (!seat_)
        return BuildMobileFigure(mobile_, look).HitTest(point);
    const int direction = GetSeatedDirection();
    return !IsUnseenSitter(look) &&
           SeatedComposite(BuildSeatedFigure(mobile_, direction, look), *seat_, direction).GetSeatedPixel(point) !=
               kTransparent;
}

Point MobileView::GetTextAnchor() const
{
    // The figure's top bobs from frame to frame; the text follows only a real change, such as mounting.
    constexpr int kBobbing = 10;
    const Point feet = GetMobileAnchor(mobile_);
    // With 60 stored, heights from 50 to 70 leave the text where it is, and 71 replaces the stored
    // value.
    if (const int height = feet.y - GetScreenRect().top; std::abs(height - textHeight_) > kBobbing)
        textHeight_ = height;
    return {feet.x, feet.y - textHeight_};
}

void MobileView::OnActionEnded()
{
    EffectSequences::Get().OnActionEnded(mobile_);
}

void MobileView::FollowSurroundings()
{
    const bool culled = mobile_.IsCulled();
    if (culled != wasCulled_ || FindSeatOf(mobile_) != seat_)
        Refresh();
    wasCulled_ = culled;
}

FigureView::Slicing MobileView::ChooseSlicing() const
{
    // A monster-like mount decides before the rider's body is looked at. The broad mounts are
    // recognised by the graphic of the mount item, not by the mount's body.
    if (const CItem* mount = mobile_.GetEquipment(kLayerMount);
        mount && CMobTypeTable::IsMonsterLike(GetMountBody(mount->graphic)))
        return std::ranges::count(kBroadMounts, mount->graphic) != 0 ? Slicing::FromKnees : Slicing::BelowFeet;
    return CMobTypeTable::IsMonsterLike(mobile_.graphic) ? Slicing::BelowFeet : Slicing::None;
}

bool MobileView::IsUnseenSitter(const SceneLook& look) const
{
    return seat_ && mobile_.IsHidden() && !mobile_.IsPlayer() && !look.showsHiddenSitters;
}

void MobileView::DrawSeated(Surface target, const SceneLook& look) const
{
    const int direction = GetSeatedDirection();
    SeatedComposite(BuildSeatedFigure(mobile_, direction, look), *seat_, direction).Draw(target);

    CTileObject* const chair = FindSeatUnder(mobile_);
    // The chair is looked up again, since it may have gone after seat_ was stored.
    if (seat_->frontMargin == 0 || chair == nullptr)
        return;
    const DrawableView& chairView = ViewOf(*chair);
    Rect front = chairView.GetPaintedRect();
    // Part of the chair is painted again over the sitter. For a chair from x 100 to 144 and a
    // margin of 4, facing north repaints 100 to 126, other directions 118 to 144.
    if (direction == kNorth)
        front.right = front.Center().x + seat_->frontMargin;
    else
        front.left = front.Center().x - seat_->frontMargin;
    chairView.Draw(target.Clipped(front), look);
}
