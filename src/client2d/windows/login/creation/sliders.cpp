/*
 * Provides a horizontal slider and ties three of them into a group with a constant sum. Moving a
 * knob sets that slider's value and raises onChanged, on which the group fits the other two
 * through SetValue. SetValue raises nothing, so one adjustment does not set off another.
 */
#include "client2d/windows/login/creation/sliders.h"

#include "client2d/ui/controls/thumb.h"
#include "pixels/gump_background.h"

namespace {

constexpr GumpArtId kTrackArt = 213; ///< Its left end; the middle and the right end follow.
constexpr int kMiddlePieces = 3;
constexpr GumpArtId kKnobArt = 216;
constexpr int kScaleLength = 96;

Size GetTrackSize()
{
    const Size middle = GetGumpArtSize(kTrackArt + 1);
    return {GetGumpArtSize(kTrackArt).width + kMiddlePieces * middle.width + GetGumpArtSize(kTrackArt + 2).width,
            middle.height};
}

} // namespace

CSliderGump::CSliderGump(Point at, SliderRange range, int value) : CGump(at, GetTrackSize()), range_(range)
{
    hitShape = HitShape::Rectangle;
    knob_ = &Add<CThumbGump>({}, Axis::Horizontal, Width(), kKnobArt);
    knob_->onScroll = [this](int x, int) { OnKnobMoved(x); };
    SetValue(value);
}

int CSliderGump::Travel() const
{
    // At least 1, because OnKnobMoved divides by it.
    return std::max(kScaleLength - knob_->Width(), 1);
}

void CSliderGump::SetValue(int value)
{
    value_ = std::clamp(value, range_.minimum, range_.maximum);
    // Stored before the knob moves, so that OnKnobMoved ignores a report of this same place and
    // the exact value is not recomputed from a rounded pixel.
    knobX_ = Travel() * value_ / std::max(range_.maximum, 1);
    knob_->MoveTo({knobX_, 0});
}

void CSliderGump::OnKnobMoved(int x)
{
    if (x == knobX_)
        return;
    knobX_ = x;
    value_ = std::min(range_.minimum + (range_.maximum - range_.minimum) * x / Travel(), range_.maximum);
    Notify(onChanged);
}

void CSliderGump::Paint(Surface canvas)
{
    FillGumpArtBar(canvas, kTrackArt);
}

CSliderGroup::CSliderGroup(CGump& owner, Point first, SliderRange range, std::array<int, 3> values)
{
    for (int index = 0; index < std::ssize(sliders_); ++index) {
        sliders_[index] = &owner.Add<CSliderGump>(first + Point{0, index * kRowStep}, range, values[index]);
        // Keeps the group's address and the owner, so the group must not be moved and the owner
        // must outlive the sliders.
        sliders_[index]->onChanged = [this, index, &owner] {
            Rebalance(index);
            owner.Redraw();
        };
        total_ += values[index];
    }
}

void CSliderGroup::Rebalance(int changed)
{
    CSliderGump& first = *sliders_[changed == 0 ? 1 : 0];
    CSliderGump& second = *sliders_[changed == 2 ? 1 : 2];
    const int share = total_ - sliders_[changed]->Value();
    // Both give up or gain half of the difference. From 60, 10, 10 with the second moved to 30,
    // the others must share 50: the first drops to 50, the third would be 0 but stops at 10, and
    // the first then becomes 40.
    first.SetValue(first.Value() - (first.Value() + second.Value() - share) / 2);
    // Each takes up what the end of the range kept from the other.
    second.SetValue(share - first.Value());
    first.SetValue(share - second.Value());
}
