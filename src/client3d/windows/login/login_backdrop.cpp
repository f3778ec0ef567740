/*
 * Paints an animated dawn scene texel by texel from five images into the element's own buffer.
 * Animate feeds the clock to Advance, which turns seconds into a sky offset, a sun position and a
 * flare brightness, and calls Compose when one of these differs from what was last drawn. Sky and
 * castle are kept blended in skyUnderCastle_, so a frame in which just the sun or the flare
 * changed is repaired from that cache without redoing the sky. A definition keyword creates the
 * element.
 */
#include "client3d/windows/login/login_backdrop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "data/client_paths.h"
#include "pixels/image_files.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

// Both the distance between the two copies of the strip and the scroll length after which it
// wraps; at 8.192 pixels a second one pass takes 2048 / 8.192 = 250 seconds.
constexpr int kSkyWidth = 2048;
constexpr int kSkyTop = 163 - 128;
// A little under two pi: at kSunSpeed the sun's round takes 6.282 / 0.025128 = 250 seconds, as
// long as one pass of the sky.
constexpr double kFullTurn = 6.282;
constexpr int kFlareX = 223;
constexpr int kFlareY = 240;

/// The picture, or its "_QRN" form where that exists.
std::optional<ArgbImage> LoadPicture(const std::string& name, bool variant)
{
    // A variant that is absent or fails to load falls through to the plain name.
    if (variant) {
        const std::string other = MakeClientPath("models\\maps\\" + name + "_QRN.tga");
        if (FileExists(other))
            if (auto image = LoadImageFile(other))
                return image;
    }
    return LoadImageFile(MakeClientPath("models\\maps\\" + name + ".tga"));
}

/// The colour over another with the alpha of the one on top.
inline std::uint32_t Over(std::uint32_t under, std::uint32_t texel)
{
    const int alpha = static_cast<int>(texel >> 24);
    if (alpha == 0)
        return under;
    // An opaque texel loses its alpha byte here, so results keep a zero top byte as long as the
    // colour underneath had one.
    if (alpha == 0xFF)
        return texel & 0xFFFFFF;
    // Moves each channel from the lower colour towards the upper by alpha / 255: from 100 to 200
    // at alpha 128 gives 100 + 12800 / 255 = 150.
    const auto mix = [&](int shift) {
        const int u = static_cast<int>(under >> shift & 0xFF);
        const int o = static_cast<int>(texel >> shift & 0xFF);
        return static_cast<std::uint32_t>(u + (o - u) * alpha / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

/// The colour with another added to it at a brightness of 0 to 255.
inline std::uint32_t Added(std::uint32_t under, std::uint32_t texel, int brightness)
{
    // Clamped per channel, since a sum above 255 would carry into the next one: 200 plus 100 gives
    // 255 at full brightness and 200 + 100 * 127 / 255 = 249 at 127. The texel's alpha plays no
    // part.
    const auto add = [&](int shift) {
        const int u = static_cast<int>(under >> shift & 0xFF);
        const int o = static_cast<int>(texel >> shift & 0xFF);
        return static_cast<std::uint32_t>(std::min(255, u + o * brightness / 255)) << shift;
    };
    return add(16) | add(8) | add(0);
}

/// The smallest rectangle holding every texel that has any colour; adding the rest changes nothing.
Rect InkOf(const std::optional<ArgbImage>& image)
{
    if (!image)
        return {};
    // Starts inside out, so that the first coloured texel sets all four sides. Right and bottom
    // are exclusive: a lone texel at (5, 7) gives {5, 7, 6, 8}. A wholly black picture leaves it
    // inside out and yields the empty rectangle.
    Rect ink{image->size.width, image->size.height, 0, 0};
    for (int y = 0; y < image->size.height; ++y)
        for (int x = 0; x < image->size.width; ++x)
            if ((image->At(x, y) & 0xFFFFFF) != 0)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
    return ink.IsEmpty() ? Rect{} : ink;
}

/// The image's place in the picture when centred on (cx, cy).
Point CornerFor(const ArgbImage& image, int cx, int cy)
{
    return {cx - image.size.width / 2, cy - image.size.height / 2};
}

// The keyword takes no arguments, so the scanner is left unread.
void SkyBackdropKeyword(BuildContext& c, DefScanner& /*arguments*/)
{
    c.Attach(std::make_unique<CSkyBackdrop>(Host().ScreenSize()));
}

} // namespace

CSkyBackdrop::CSkyBackdrop(Size screen)
{
    description = "element : decoration base";
    // Centred: a 1024 x 768 screen gives (192, 144), and a screen smaller than the picture gives a
    // negative corner.
    x = (screen.width - kPicture.width) / 2;
    y = (screen.height - kPicture.height) / 2;
    width = kPicture.width;
    height = kPicture.height;
    sky = LoadPicture("fullskydawn", false);
    castle = LoadPicture("castle", true);
    sun = LoadPicture("sun", true);
    horizon = LoadPicture("horizon", true);
    flare = LoadPicture("flare", true);
    // Measured once, so a sun or flare picture replaced later would still be drawn through the old
    // rectangle.
    sunInk_ = InkOf(sun);
    flareInk_ = InkOf(flare);
    CreateBuffer();
}

void CSkyBackdrop::Advance(float now)
{
    if (skyStart < 0)
        skyStart = now;
    // Negative because the sky moves left, and rounded to the nearest pixel: 10 seconds give -82.
    skyOffset = static_cast<int>(std::floor((now - skyStart) * kSkySpeed * -1.0F + 0.5F));
    // skyOffset counts from skyStart, while skyWrap holds what earlier passes left over. A sum of
    // -2050 becomes a skyWrap of -2 with the offset restarted at 0, so the sky does not jump.
    if (skyWrap + skyOffset < -(kSkyWidth - 1)) {
        skyWrap = skyWrap + skyOffset + kSkyWidth;
        skyOffset = 0;
        skyStart = now;
    }
    if (sunStart < 0)
        sunStart = now;
    sunAngle = (now - sunStart) * kSunSpeed;
    if (sunAngle >= kFullTurn) {
        sunAngle = 0;
        sunStart = now;
    }
    // At angle 0 the sun stands at (200, 390). Rows count downwards, so subtracting the sine lifts
    // it: at 0.25 it has reached (216, 266).
    sunX = static_cast<int>(std::floor(kSunCentreX - std::cos(sunAngle) * kSunRadius + 0.5));
    sunY = static_cast<int>(std::floor(kSunCentreY - std::sin(sunAngle) * kSunRadius + 0.5));
    // -1 means no flare. Between the angles 0.2 and 0.3, about 8 to 12 seconds into the round, the
    // brightness climbs to 255 at 0.25 and falls back; 0.225 gives 127.
    flareBrightness = -1;
    if (sunAngle >= 0.2 && sunAngle <= 0.3) {
        const double b = sunAngle < 0.25 ? (sunAngle - 0.2) * 20 : 1 - (sunAngle - 0.25) * 20;
        flareBrightness = static_cast<int>(b * 255);
    }
}

void CSkyBackdrop::Animate()
{
    Advance(static_cast<float>(GetTimeMs()) * 0.001F);
    // The picture changes only when something in it has moved by a pixel.
    if (skyOffset + skyWrap != drawnSky_ || sunX != drawnSunX_ || sunY != drawnSunY_ || flareBrightness != drawnFlare_)
        Compose();
    CDecorationBase::Animate();
}

Rect CSkyBackdrop::SunPlace() const
{
    if (!sun)
        return {};
    // Clipped to the picture, so that the rows and columns Compose takes from it stay within the
    // buffer and the sun's texels.
    return sunInk_.Moved(CornerFor(*sun, sunX, sunY)).Intersect(Rect::At({}, kPicture));
}

Rect CSkyBackdrop::FlarePlace() const
{
    if (!flare || flareBrightness < 0)
        return {};
    return flareInk_.Moved(CornerFor(*flare, kFlareX, kFlareY)).Intersect(Rect::At({}, kPicture));
}

void CSkyBackdrop::ComposeSky()
{
    const std::size_t count = static_cast<std::size_t>(kPicture.width) * kPicture.height;
    skyUnderCastle_.resize(count);
    const int left = skyOffset + skyWrap;
    const Point castleAt = castle ? CornerFor(*castle, kPicture.width / 2, kPicture.height / 2) : Point{};
    const Rect castleRect = castle ? Rect::At(castleAt, castle->size) : Rect{};
    for (int row = 0; row < kPicture.height; ++row) {
        // Above and below the strip, the colours of its edges.
        const std::uint32_t edge = sky ? sky->At(0, std::clamp(row - kSkyTop, 0, sky->size.height - 1)) & 0xFFFFFF : 0;
        const bool inStrip = sky && row >= kSkyTop && row < kSkyTop + sky->size.height;
        for (int column = 0; column < kPicture.width; ++column) {
            std::uint32_t castleTexel = 0;
            if (castleRect.Contains({column, row}))
                castleTexel = castle->At(column - castleAt.x, row - castleAt.y);
            std::uint32_t colour = edge;
            // An opaque castle texel would cover the sky anyway, so the lookup is skipped there.
            // Elsewhere, with left at -1500, the second copy starts at column 548 and fills the
            // picture from there on.
            if ((castleTexel >> 24) != 0xFF) {
                // The strip is laid twice, a width apart, so that it wraps without a seam.
                if (inStrip)
                    for (const int start : {left, left + kSkyWidth})
                        if (column >= start && column < start + sky->size.width)
                            colour = Over(colour, sky->At(column - start, row - kSkyTop));
            }
            skyUnderCastle_[TexelIndex(column, row, kPicture.width)] = Over(colour, castleTexel);
        }
    }
}

void CSkyBackdrop::Compose()
{
    // composed_ is needed beside the comparison because drawnSky_ starts at -1, which is also a
    // real scroll position.
    const bool skyMoved = !composed_ || drawnSky_ != skyOffset + skyWrap;
    const Rect sunPlace = SunPlace();
    const Rect flarePlace = FlarePlace();
    Rect dirty = Rect::At({}, kPicture);
    // The old places are included to wipe the sun and flare from them, the new ones to draw them
    // there.
    if (!skyMoved)
        dirty = drawnSunPlace_.Union(sunPlace).Union(drawnFlarePlace_).Union(flarePlace);
    composed_ = true;
    drawnSky_ = skyOffset + skyWrap;
    drawnSunX_ = sunX;
    drawnSunY_ = sunY;
    drawnFlare_ = flareBrightness;
    drawnSunPlace_ = sunPlace;
    drawnFlarePlace_ = flarePlace;
    if (Buffer().IsEmpty())
        return;
    if (skyMoved)
        ComposeSky();
    // The corners come from the whole images, not from their ink, because the row pointers below
    // are indexed by position in the full picture.
    const Point sunAt = sun ? CornerFor(*sun, sunX, sunY) : Point{};
    const Point horizonAt = horizon ? CornerFor(*horizon, kPicture.width / 2, kPicture.height / 2) : Point{};
    const Rect horizonRect = horizon ? Rect::At(horizonAt, horizon->size) : Rect{};
    const Point flareAt = flare ? CornerFor(*flare, kFlareX, kFlareY) : Point{};
    const Surface target = Pixels();
    dirty = dirty.Intersect(target.Clip());
    for (int row = dirty.top; row < dirty.bottom; ++row) {
        // Each layer's row, where the row crosses it; the columns are then tested against the layer's sides.
        const std::uint32_t* sunRow = sun && sunPlace.top <= row && row < sunPlace.bottom
                                          ? &sun->texels[TexelIndex(0, row - sunAt.y, sun->size.width)]
                                          : nullptr;
        const std::uint32_t* horizonRow = horizon && horizonRect.top <= row && row < horizonRect.bottom
                                              ? &horizon->texels[TexelIndex(0, row - horizonAt.y, horizon->size.width)]
                                              : nullptr;
        const std::uint32_t* flareRow = flare && flarePlace.top <= row && row < flarePlace.bottom
                                            ? &flare->texels[TexelIndex(0, row - flareAt.y, flare->size.width)]
                                            : nullptr;
        const std::uint32_t* under = &skyUnderCastle_[TexelIndex(0, row, kPicture.width)];
        Pixel* out = target.Address({0, row});
        for (int column = dirty.left; column < dirty.right; ++column) {
            // The order makes the depth: the horizon goes over the sun and hides it, and the flare
            // is added last, on top of both.
            std::uint32_t c = under[column];
            if (sunRow != nullptr && sunPlace.left <= column && column < sunPlace.right)
                c = Added(c, sunRow[column - sunAt.x], 255);
            if (horizonRow != nullptr && horizonRect.left <= column && column < horizonRect.right)
                c = Over(c, horizonRow[column - horizonAt.x]);
            if (flareRow != nullptr && flarePlace.left <= column && column < flarePlace.right)
                c = Added(c, flareRow[column - flareAt.x], flareBrightness);
            // Packs the top five bits of each channel below a set high bit: 0xFF8040 becomes
            // 0x8000 | 31 << 10 | 16 << 5 | 8 = 0xFE08.
            out[column] = static_cast<Pixel>(0x8000 | (c >> 19 & 0x1F) << 10 | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F));
        }
    }
    drawn = false;
    Invalidate();
}

void RegisterLoginBackdrop(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"fancypantsaccountlogincastleandsunthingy", SkyBackdropKeyword);
}
