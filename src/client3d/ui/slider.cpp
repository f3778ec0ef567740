/*
 * Turns mouse input into a number within a range and shows it as a thumb on a track or as a
 * rotated knob. Drags, clicks, wheel turns and inc or dec messages end in SetValue, which stores
 * through ValueOps, updates the picture and then runs the callback if the number changed. The base
 * slider leaves direction to its horizontal and vertical kinds, which map between value and thumb
 * position and tell on which side of the thumb a point lies.
 */
#include "client3d/ui/slider.h"

#include <algorithm>
#include <cstdlib>

#include "client3d/ui/interface_state.h"
#include "pixels/gump_art.h"

CThumb::CThumb(CBaseSlider* owner, GumpArtId art) : slider(owner)
{
    description = "element: thumb";
    const Size size = GetGumpArtSize(art);
    width = size.width;
    height = size.height;
    CreateBuffer();
    ::DrawGumpArt(Pixels(), {0, 0}, art, CopyPixelRowTransparent());
    RegisterReference(0);
}

// Taking the grab offset from the mouse position gives the thumb's corner on screen, which the
// slider makes local and keeps on its track. With the slider at 100, a grab at 5 and the mouse at
// 145, x becomes 40. SetValue then places the thumb again at the spot for the whole value.
void CThumb::OnLeftDrag(int grabX, int grabY, int /*dx*/, int /*dy*/)
{
    const Point at = slider->ThumbFromPoint(GetMousePosition() - Point{grabX, grabY});
    x = at.x;
    y = at.y;
    slider->SetValue(slider->ValueFromThumb(at));
}

CBaseSlider::CBaseSlider(int elementId, int atX, int atY, int w, int h, UiCallback valueCallback)
    : callback(valueCallback)
{
    description = "element: base slider";
    id = elementId;
    x = atX;
    y = atY;
    width = w;
    height = h;
    CreateBuffer();
    min = 0;
    max = 100;
    RegisterReference(0);
}

void CBaseSlider::SetValue(int v)
{
    const int before = value;
    WeakHandle<CElement> self = this;
    ValueOps::SetValue(*this, v);
    // Storing the value may end the slider's life, so no member is touched until the handle
    // confirms it.
    if (!self)
        return;
    PlaceThumb();
    if (value != before && callback != nullptr)
        callback(this);
}

void CBaseSlider::Refresh()
{
    // Several values can share a pixel: with room 30 and a range of 0 to 100, 51 sits at 15, which
    // reads back as 50. Such a mismatch just puts the thumb where it was.
    if (thumb != nullptr && ValueFromThumb({thumb->x, thumb->y}) != value)
        PlaceThumb();
    Invalidate();
}

void CBaseSlider::OnLeftClick(int px, int py)
{
    if (IsBeforeThumb({px, py}))
        SetValue(value - step);
    else if (IsAfterThumb({px, py}))
        SetValue(value + step);
    PlaceThumb();
}

bool CBaseSlider::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    // A message moves the value by one, whereas a click beside the thumb moves it by step.
    if (message.starts_with("inc") || message.starts_with("dec")) {
        SetValue(value + (message.starts_with("inc") ? 1 : -1));
        PlaceThumb();
        return true;
    }
    return CElement::RouteMessage(sender, message, from);
}

// Runs from the derived constructors, because PlaceThumb needs their override and the final size.
// The end pieces are drawn after the tiles and so cover them.
void CBaseSlider::DrawTrack(GumpArtId start, GumpArtId track, GumpArtId end, GumpArtId thumbArt, bool horizontal)
{
    const Surface target = Pixels();
    const Size trackSize = GetGumpArtSize(track);
    // Missing art has no size; stepping by it would never end.
    if (track != 0 && trackSize.width > 0 && trackSize.height > 0) {
        if (horizontal)
            for (int at = 0; at < width; at += trackSize.width)
                ::DrawGumpArt(target, {at, 0}, track, CopyPixelRowTransparent());
        else
            for (int at = 0; at < height; at += trackSize.height)
                ::DrawGumpArt(target, {0, at}, track, CopyPixelRowTransparent());
    }
    ::DrawGumpArt(target, {0, 0}, start, CopyPixelRowTransparent());
    const Size endSize = GetGumpArtSize(end);
    ::DrawGumpArt(target, horizontal ? Point{width - endSize.width, 0} : Point{0, height - endSize.height}, end,
                  CopyPixelRowTransparent());
    auto made = std::make_unique<CThumb>(this, thumbArt);
    thumb = made.get();
    PlaceThumb();
    // The slider's children take ownership here; thumb stays a plain pointer to the same object.
    Adopt(std::move(made));
}

namespace {

/// free x (value - min) / (max - min), with the cases where the track leaves no room.
int ThumbOffset(int room, int value, int min, int max)
{
    // A thumb longer than the track hangs over both ends: room -10 gives -5.
    if (room < 0)
        return room / 2;
    if (max == min)
        return room;
    // Multiplied in 64 bits, as room times a wide range can overflow an int. Room 80 with 25 in 0
    // to 100 gives 20.
    return static_cast<int>(static_cast<std::int64_t>(room) * (value - min) / (max - min));
}

} // namespace

CHSlider::CHSlider(int elementId, int atX, int atY, int w, int h, GumpArtId start, GumpArtId track, GumpArtId end,
                   GumpArtId thumbArt, UiCallback valueCallback)
    : CBaseSlider(elementId, atX, atY, w, h, valueCallback)
{
    DrawTrack(start, track, end, thumbArt, true);
}

void CHSlider::PlaceThumb()
{
    if (thumb == nullptr)
        return;
    thumb->x = ThumbOffset(width - thumb->width, value, min, max);
    thumb->y = (height - thumb->height) / 2;
    thumb->Invalidate();
    Invalidate();
}

int CHSlider::ValueFromThumb(Point thumbAt) const
{
    const int room = width - (thumb ? thumb->width : 0);
    const int v = room == 0 ? min : min + static_cast<int>(static_cast<std::int64_t>(thumbAt.x) * (max - min) / room);
    // std::clamp requires the lower bound first, so sorting them allows a min above max.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Point CHSlider::ThumbFromPoint(Point screen) const
{
    const Point local = screen - ScreenPosition();
    return {std::clamp(local.x, 0, std::max(width - (thumb ? thumb->width : 0), 0)), 0};
}

bool CHSlider::IsBeforeThumb(Point local) const
{
    return thumb != nullptr && local.x < thumb->x;
}

bool CHSlider::IsAfterThumb(Point local) const
{
    return thumb != nullptr && local.x >= thumb->x + thumb->width;
}

CVSlider::CVSlider(int elementId, int atX, int atY, int w, int h, GumpArtId start, GumpArtId track, GumpArtId end,
                   GumpArtId thumbArt, UiCallback valueCallback)
    : CBaseSlider(elementId, atX, atY, w, h, valueCallback)
{
    DrawTrack(start, track, end, thumbArt, false);
}

void CVSlider::PlaceThumb()
{
    if (thumb == nullptr)
        return;
    const int room = height - thumb->height;
    // Measured from the bottom, so max lies at the top: room 80 with 25 in 0 to 100 gives 60.
    thumb->y = room < 0 ? room / 2 : room - ThumbOffset(room, value, min, max);
    // For an empty range ThumbOffset returns the whole room, which the subtraction would turn into
    // the top; the thumb rests at the bottom instead.
    if (room >= 0 && max == min)
        thumb->y = room;
    thumb->x = (width - thumb->width) / 2;
    thumb->Invalidate();
    Invalidate();
}

int CVSlider::ValueFromThumb(Point thumbAt) const
{
    const int room = height - (thumb ? thumb->height : 0);
    const int v = room == 0 ? max : max - static_cast<int>(static_cast<std::int64_t>(thumbAt.y) * (max - min) / room);
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Point CVSlider::ThumbFromPoint(Point screen) const
{
    const Point local = screen - ScreenPosition();
    return {0, std::clamp(local.y, 0, std::max(height - (thumb ? thumb->height : 0), 0))};
}

bool CVSlider::IsBeforeThumb(Point local) const
{
    // Below the thumb lies the lower value.
    return thumb != nullptr && local.y >= thumb->y + thumb->height;
}

bool CVSlider::IsAfterThumb(Point local) const
{
    return thumb != nullptr && local.y < thumb->y;
}

void CVSlider::OnWheel(int delta)
{
    // A delta of 240 makes two steps; 30 divides to zero and still counts as one.
    int notches = delta / 120;
    if (notches == 0)
        notches = delta > 0 ? 1 : -1;
    SetValue(value + notches * step);
    PlaceThumb();
}

CSimpleKnob::CSimpleKnob(int elementId, int atX, int atY, GumpArtId art, int start, int end, bool turnsClockwise,
                         UiCallback valueCallback)
    : callback(valueCallback), startAngle(start), endAngle(end), clockwise(turnsClockwise)
{
    description = "element : simple knob";
    id = elementId;
    x = atX;
    y = atY;
    const Size size = GetGumpArtSize(art);
    width = size.width;
    height = size.height;
    CreateBuffer();
    // The art is painted once, unturned; UpdateAngle turns it through quad.rotation.
    DrawGumpArt(art, 0, 0, false, 0, 0, 0);
    RegisterReference(0);
    UpdateAngle();
}

void CSimpleKnob::SetValue(int v)
{
    const int before = value;
    WeakHandle<CElement> self = this;
    ValueOps::SetValue(*this, v);
    if (!self)
        return;
    UpdateAngle();
    if (value != before && callback != nullptr)
        callback(this);
}

void CSimpleKnob::UpdateAngle()
{
    const int span = std::abs(static_cast<std::int16_t>(endAngle - startAngle));
    int turned = endAngle;
    // An empty range would divide by zero, so the knob then stays at endAngle. Otherwise, from 30
    // to 330 degrees, 25 in 0 to 100 turns 75 of 300 and ends at 105, or at 255 when not
    // clockwise.
    if (max != min) {
        turned = static_cast<int>(static_cast<std::int64_t>(span) * (value - min) / (max - min));
        if (!clockwise)
            turned = span - turned;
        turned += startAngle;
    }
    angle_ = turned;
    quad.rotation = static_cast<float>(turned * 3.14159 * 0.005555555555555556);
    drawn = false;
}

void CSimpleKnob::OnLeftDrag(int /*grabX*/, int /*grabY*/, int dx, int dy)
{
    const Point centre = ScreenPosition() + Point{width / 2, height / 2};
    const Point mouse = GetMousePosition();
    const int h = width > 0 ? max / (2 * width) : 0;
    const int v = height > 0 ? max / (2 * height) : 0;
    // Moving right counts as clockwise above the centre and as the reverse below it; moving down
    // counts as clockwise right of the centre and as the reverse left of it.
    const int delta = dx * (mouse.y > centre.y ? -h : h) + dy * (mouse.x < centre.x ? -v : v);
    SetValue(clockwise ? value + delta : value - delta);
}
