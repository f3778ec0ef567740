/*
 * Floats a damage amount over a mobile and blends it into the frame. The constructor seeds its
 * motion with that of a number already open over the same mobile, or with null, and measures the
 * text. Update closes the gump once the motion is over and otherwise moves it, as scrolling the
 * view does too. Paint puts the text into the gump's picture, and Draw mixes that picture into the
 * target by the motion's current opacity.
 */
#include "client2d/windows/game/hud/damage_numbers.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/view/frame/viewport.h"
#include "settings/game_window.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kOutline = 1;
/// Beside the head, clear of what the mobile says.
constexpr int kShiftLeft = 20;

Pixel Mix(Pixel under, Pixel over, float share)
{
    // The difference may be negative, and its share is cut to a whole number: 10 towards 31 at 0.5
    // gives 10 + 10 = 20.
    const auto mix = [&](auto channel) {
        return channel(under) + static_cast<int>(static_cast<float>(channel(over) - channel(under)) * share);
    };
    return Rgb555(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

} // namespace

CDamageNumbersGump::CDamageNumbersGump(Serial mobile, int amount, HueId hue)
    : mobile_(mobile), text_(UniStrFromAscii(std::to_string(amount))), font_(GumpFont::UnicodeHued(0, hue)),
      motion_(FindLastMotion(mobile))
{
    hitShape = HitShape::None;
    // Grown by the outline on each side, which is why Paint starts the text at (1, 1).
    SetSize(Rect{0, 0, font_.Width(text_), font_.LineHeight()}.Grown(kOutline).GetSize());
    RepositionDamageNumbers();
}

const DamageMotion* CDamageNumbersGump::FindLastMotion(Serial mobile)
{
    const auto* last = FindGumpIf<CDamageNumbersGump>([mobile](const auto& gump) { return gump.mobile_ == mobile; });
    return last != nullptr ? &last->motion_ : nullptr;
}

void CDamageNumbersGump::Update()
{
    if (motion_.IsOver())
        Close();
    else
        RepositionDamageNumbers();
}

void CDamageNumbersGump::RepositionDamageNumbers()
{
    // Once the mobile is gone, head_ keeps its last value and the number finishes its rise there.
    if (CItem* mobile = FindObjectBySerial(mobile_); mobile != nullptr && mobile->IsPlaced())
        head_ = mobile->View().GetTextAnchor();
    // A number 30 wide starts 15 + 20 = 35 pixels left of the anchor.
    const Point at = head_ - GetViewScroll() + Point{-Width() / 2 - kShiftLeft, motion_.Offset() - Height()};
    MoveTo(KeepInsideGameWindow(at, GetSize()));
}

void CDamageNumbersGump::Paint(Surface canvas)
{
    font_.Draw(canvas, {kOutline, kOutline}, text_);
    OutlineTextPixels(canvas);
}

void CDamageNumbersGump::Draw(Surface target)
{
    const Surface picture = Picture();
    const float opacity = motion_.Opacity();
    for (Point at; at.y < Height(); ++at.y)
        for (at.x = 0; at.x < Width(); ++at.x)
            if (const Pixel pixel = picture.Get(at); pixel != kTransparent)
                target.Set(at, Mix(target.Get(at), pixel, opacity));
}
