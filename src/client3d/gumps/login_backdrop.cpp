/*
 * Paints a moving sky, a castle and a sun into an element's own pixel buffer. Each Animate call
 * turns the clock into positions for the sky strip and the sun and a brightness for the flare, and
 * Compose rebuilds the whole picture when one of them differs from what was last drawn. The layers
 * are mixed at 8 bits a channel and cut down to 16-bit pixels at the end. A picture that did not
 * load leaves its layer out.
 */
#include "client3d/gumps/login_backdrop.h"

#include <cmath>
#include <string>

#include "client3d/device/client_paths.h"
#include "client3d/device/image_files.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

constexpr int kSkyWidth = 2048;
constexpr int kSkyTop = 163 - 128;
// A little under two pi, so the sun starts over just before its circle closes.
constexpr double kFullTurn = 6.282;
constexpr int kFlareX = 223;
constexpr int kFlareY = 240;

/// The picture, or its "_QRN" form where that exists.
std::optional<ArgbImage> LoadPicture(const std::string& name, bool variant)
{
    if (variant) {
        const std::string other = MakeClientPath("models\\maps\\" + name + "_QRN.tga");
        // A variant that exists but does not load falls through to the plain picture.
        if (FileExists(other))
            if (auto image = LoadImageFile(other))
                return image;
    }
    return LoadImageFile(MakeClientPath("models\\maps\\" + name + ".tga"));
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb Split(std::uint32_t argb)
{
    return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)};
}

/// The picture over the frame with its alpha, or added to it; centred on (cx, cy).
void Lay(std::vector<Rgb>& frame, const ArgbImage& image, int cx, int cy, bool add, int brightness = 255)
{
    const int left = cx - image.size.width / 2;
    const int top = cy - image.size.height / 2;
    const int width = CSkyBackdrop::kPicture.width, height = CSkyBackdrop::kPicture.height;
    for (int y = std::max(0, top); y < std::min(height, top + image.size.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + image.size.width); ++x) {
            const std::uint32_t texel = image.At(x - left, y - top);
            const int alpha = static_cast<int>(texel >> 24);
            // Adding ignores alpha, so texels of alpha 0 still count there; in blending they would
            // change nothing.
            if (alpha == 0 && !add)
                continue;
            Rgb& under = frame[static_cast<std::size_t>(y * width + x)];
            const Rgb over = Split(texel);
            if (add) {
                under.r = std::min(255, under.r + over.r * brightness / 255);
                under.g = std::min(255, under.g + over.g * brightness / 255);
                under.b = std::min(255, under.b + over.b * brightness / 255);
            } else {
                // Moves each channel towards the new colour by alpha: 200 over 100 at alpha 128
                // gives 100 + 100 * 128 / 255 = 150. The result lies between the two, so it needs
                // no clamp.
                under.r += (over.r - under.r) * alpha / 255;
                under.g += (over.g - under.g) * alpha / 255;
                under.b += (over.b - under.b) * alpha / 255;
            }
        }
    }
}

void SkyBackdropKeyword(BuildContext& c, DefScanner& /*arguments*/)
{
    c.Attach(new CSkyBackdrop(Host().ScreenSize()));
}

} // namespace

CSkyBackdrop::CSkyBackdrop(Size screen)
{
    description = "element : decoration base";
    x = (screen.width - kPicture.width) / 2;
    y = (screen.height - kPicture.height) / 2;
    width = kPicture.width;
    height = kPicture.height;
    sky = LoadPicture("fullskydawn", false);
    castle = LoadPicture("castle", true);
    sun = LoadPicture("sun", true);
    horizon = LoadPicture("horizon", true);
    flare = LoadPicture("flare", true);
    CreateBuffer();
}

void CSkyBackdrop::Advance(float now)
{
    // A negative start means the motion has not begun. The first call sets it, so the sky starts
    // from rest whatever the clock says.
    if (skyStart < 0)
        skyStart = now;
    skyOffset = static_cast<int>(std::floor((now - skyStart) * kSkySpeed * -1.0F + 0.5F));
    // Once the strip has moved by its whole width, the remainder is carried over and the timing
    // starts anew: a position of -2050 becomes -2. Dropping the remainder would make the sky jump.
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
    // At angle 0 the sun stands one radius left of its centre. Screen y grows downwards, so
    // subtracting the sine carries it up first.
    sunX = static_cast<int>(std::floor(kSunCentreX - std::cos(sunAngle) * kSunRadius + 0.5));
    sunY = static_cast<int>(std::floor(kSunCentreY - std::sin(sunAngle) * kSunRadius + 0.5));
    // -1 leaves the flare out. From angle 0.2 the brightness climbs to 255 at 0.25 and is back at
    // 0 by 0.3; 0.225 gives half, 127.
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

void CSkyBackdrop::Compose()
{
    drawnSky_ = skyOffset + skyWrap;
    drawnSunX_ = sunX;
    drawnSunY_ = sunY;
    drawnFlare_ = flareBrightness;
    if (Buffer().IsEmpty())
        return;
    std::vector<Rgb> frame(static_cast<std::size_t>(kPicture.width * kPicture.height));
    if (sky) {
        // Above and below the strip, the colours of its edges.
        for (int row = 0; row < kPicture.height; ++row) {
            const int from = std::clamp(row - kSkyTop, 0, sky->size.height - 1);
            for (int column = 0; column < kPicture.width; ++column)
                frame[static_cast<std::size_t>(row * kPicture.width + column)] = Split(sky->At(0, from));
        }
        const int left = skyOffset + skyWrap;
        // Two copies side by side: the second fills what the first uncovers on the right as it
        // moves left. Lay takes a centre, so half the size is added to place the left and top
        // edges.
        for (const int start : {left, left + kSkyWidth})
            Lay(frame, *sky, start + sky->size.width / 2, kSkyTop + sky->size.height / 2, false);
    }
    if (castle)
        Lay(frame, *castle, kPicture.width / 2, kPicture.height / 2, false);
    // The order matters: the horizon is laid after the sun and hides it where it is opaque, while
    // the flare comes last and shines over all layers.
    if (sun)
        Lay(frame, *sun, sunX, sunY, true);
    if (horizon)
        Lay(frame, *horizon, kPicture.width / 2, kPicture.height / 2, false);
    if (flare && flareBrightness >= 0)
        Lay(frame, *flare, kFlareX, kFlareY, true, flareBrightness);
    const Surface target = Pixels();
    for (int row = 0; row < kPicture.height; ++row)
        for (int column = 0; column < kPicture.width; ++column) {
            const Rgb& c = frame[static_cast<std::size_t>(row * kPicture.width + column)];
            // Keeps the upper five bits of each channel under a set top bit: 255, 128, 0 becomes
            // 0xFE00.
            target.Set({column, row}, static_cast<Pixel>(0x8000 | (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)));
        }
    drawn = false;
    Invalidate();
}

void RegisterLoginBackdrop(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"fancypantsaccountlogincastleandsunthingy", SkyBackdropKeyword);
}
