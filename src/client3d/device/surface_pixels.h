// Work on the texels of textures and 16-bit pictures: copies, grey conversion, the hued blit that tints and hues a
// colour texture through a mask, the blank margins of a picture, and saving as a 24-bit BMP file.
//
// Rectangles are clipped to the textures. A texture that cannot be locked is left alone.
#pragma once

#include <string_view>

#include "base/ids.h"
#include "platform/render_device.h"

/// Copies rows of 16-bit texels into the rectangle; only 16-bit textures take them.
void CopyPixelsToSurface(DeviceTexture& surface, const Pixel* pixels, int sourcePitchBytes, const Rect& rect);
/// Every texel whose red, green and blue levels differ becomes 0. 16-bit textures only.
void KeepGreyPixels(DeviceTexture& surface, int x, int y, int width, int height);
/// Every 1-5-5-5 texel becomes its grey level, keeping its top bit. 16-bit textures only.
void GreyscaleSurfaceRect(DeviceTexture& surface, int x, int y, int width, int height);

struct HuedBlit {
    DeviceColor tint = 0xFFFFFFFF; ///< Its alpha is how far the result moves from the old texel.
    HueId hue = 0;
    bool useHue = false;
    bool greyOnly = false;        ///< Texels that are not grey keep what they had.
    bool copyTransparent = false; ///< Transparent source texels are copied over the destination.
    Rect to;                      ///< In the destination.
    Point from;                   ///< The top left of the source and mask texels that go there.
};

/// Blends the colour texture, where the mask is opaque, into the destination. 1-5-5-5 textures of one pitch only;
/// the destination may be the source as well.
void BlitHued(DeviceTexture* destination, DeviceTexture* source, DeviceTexture* mask, const HuedBlit& blit);

/// Blank columns and rows (texel value 0) at each side of a rectangle of a 16-bit picture.
struct ContentMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ContentMargins&) const = default;
};
ContentMargins FindImageContentRows(const Pixel* pixels, int pitch, int x, int y, int width, int height);

/// Rows padded to 4 bytes, the bottom row first, each texel blue, green, red. A file that cannot be written is told
/// in an "Error" box; the result is false then and for a short write.
bool WriteBmpFile(std::string_view path, const std::uint8_t* pixels, int width, int height);
/// The size of a row in a 24-bit BMP file.
int BmpRowSize(int width);
/// Level 0 of a 16- or 32-bit texture as a 24-bit BMP file.
bool SaveSurfaceToBmp(std::string_view path, DeviceTexture* surface);
