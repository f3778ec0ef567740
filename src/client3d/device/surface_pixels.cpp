/*
 * Edits the texels of locked textures in place and writes a texture out as a BMP file. The texture
 * operations hold a TexelLock, which unlocks on every way out, and those that edit give up without
 * a change unless the texels are 16 bits wide. The two grey conversions share ForEachTexel16,
 * which clamps the rectangle and runs a function on each texel. BlitHued clips its rectangle
 * against three textures, builds one HueMix and sends each texel through BlitTexel.
 * SaveSurfaceToBmp converts by the format's masks to blue, green and red bytes and hands them to
 * WriteBmpFile.
 */
#include "client3d/device/surface_pixels.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "client3d/device/texel_formats.h"
#include "data/hue_fractions.h"
#include "platform/files.h"
#include "platform/window.h"

namespace {

constexpr Pixel kOpaqueBit = 0x8000;

int Level(Pixel pixel, int shift)
{
    return pixel >> shift & 31;
}

bool IsGrey(Pixel pixel)
{
    return Level(pixel, 10) == Level(pixel, 5) && Level(pixel, 5) == Level(pixel, 0);
}

/// Holds a texture locked for as long as it lives; empty when it could not be locked.
class TexelLock {
public:
    explicit TexelLock(DeviceTexture* texture) : texture_(texture)
    {
        if (texture_ != nullptr)
            pixels_ = texture_->Lock();
        // A failed lock is remembered as no texture, so the destructor does not unlock what was
        // never locked.
        if (pixels_.bits == nullptr)
            texture_ = nullptr;
    }
    ~TexelLock()
    {
        if (texture_ != nullptr)
            texture_->Unlock();
    }
    TexelLock(const TexelLock&) = delete;
    TexelLock& operator=(const TexelLock&) = delete;

    bool Ok() const { return texture_ != nullptr; }
    bool Is16Bit() const { return Ok() && BytesPerTexel(pixels_.format) == 2; }
    const LockedPixels& Pixels() const { return pixels_; }
    Pixel* Row16(int y) const
    {
        return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(pixels_.bits) + y * pixels_.pitch);
    }

private:
    DeviceTexture* texture_;
    LockedPixels pixels_;
};

/// The rectangle inside the texture: a start at or past an edge moves onto the last texel, and the size is cut.
Rect ClampToSurface(Size size, int x, int y, int width, int height)
{
    // In a texture 256 wide, x 250 with width 20 becomes 250 and 6, and x 300 becomes 255 with
    // width 1 at most. A negative x moves to 0 without shortening the width. The inner max keeps
    // the clamp's range valid for an empty texture, which ends with width 0.
    x = std::clamp(x, 0, std::max(size.width - 1, 0));
    y = std::clamp(y, 0, std::max(size.height - 1, 0));
    width = std::clamp(width, 0, size.width - x);
    height = std::clamp(height, 0, size.height - y);
    return Rect::At({x, y}, {width, height});
}

template <class Change>
void ForEachTexel16(DeviceTexture& surface, int x, int y, int width, int height, Change change)
{
    const TexelLock lock(&surface);
    if (!lock.Is16Bit())
        return;
    const Rect area = ClampToSurface(lock.Pixels().size, x, y, width, height);
    for (int row = area.top; row < area.bottom; ++row) {
        Pixel* texels = lock.Row16(row);
        for (int column = area.left; column < area.right; ++column)
            texels[column] = change(texels[column]);
    }
}

/// Where the columns `0 .. count` land inside a range of `limit` texels from `start`, for each of several textures.
void ClipSpan(int& first, int& last, int start, int limit)
{
    // A start of -3 makes the first column 3; a start of 250 with a limit of 256 makes the last 6.
    // A range wholly outside leaves last at or below first, and the loops do nothing.
    first = std::max(first, -start);
    last = std::min(last, limit - start);
}

} // namespace

void CopyPixelsToSurface(DeviceTexture& surface, const Pixel* pixels, int sourcePitchBytes, const Rect& rect)
{
    const TexelLock lock(&surface);
    if (!lock.Is16Bit() || pixels == nullptr)
        return;
    const Rect area = rect.Intersect(Rect::At({}, lock.Pixels().size));
    for (int row = area.top; row < area.bottom; ++row) {
        // The source's first texel belongs to the rectangle's top left corner even when that lies
        // outside the texture. With rect.left at -4, area.left is 0 and the copy starts at source
        // column 4.
        const auto* source =
            reinterpret_cast<const Pixel*>(reinterpret_cast<const std::uint8_t*>(pixels) +
                                           static_cast<std::ptrdiff_t>(row - rect.top) * sourcePitchBytes);
        std::memcpy(lock.Row16(row) + area.left, source + (area.left - rect.left),
                    static_cast<std::size_t>(area.Width()) * sizeof(Pixel));
    }
}

void KeepGreyPixels(DeviceTexture& surface, int x, int y, int width, int height)
{
    ForEachTexel16(surface, x, y, width, height, [](Pixel texel) { return IsGrey(texel) ? texel : Pixel{0}; });
}

void GreyscaleSurfaceRect(DeviceTexture& surface, int x, int y, int width, int height)
{
    ForEachTexel16(surface, x, y, width, height, [](Pixel texel) {
        // Red weighs 0.8, green and blue 0.1 each, and 5.5 lifts the result: black becomes 5, full
        // red 30 (24.8 + 5.5, cut to a whole number), and white, at 36.5, is capped at 31.
        const float level = static_cast<float>(Level(texel, 5) + Level(texel, 0)) * 0.1F +
                            static_cast<float>(Level(texel, 10)) * 0.8F + 5.5F;
        const int grey = std::min(31, static_cast<int>(level));
        return static_cast<Pixel>((texel & kOpaqueBit) | grey << 10 | grey << 5 | grey);
    });
}

namespace {

/// The columns and rows of a blit, from its own corners, that lie inside all three textures.
struct BlitSpan {
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
};

BlitSpan ClipBlit(const HuedBlit& blit, const TexelLock& destination, const TexelLock& source, const TexelLock& mask)
{
    BlitSpan span{0, blit.to.Width(), 0, blit.to.Height()};
    ClipSpan(span.firstColumn, span.lastColumn, blit.to.left, destination.Pixels().size.width);
    ClipSpan(span.firstRow, span.lastRow, blit.to.top, destination.Pixels().size.height);
    for (const TexelLock* lock : {&source, &mask}) {
        ClipSpan(span.firstColumn, span.lastColumn, blit.from.x, lock->Pixels().size.width);
        ClipSpan(span.firstRow, span.lastRow, blit.from.y, lock->Pixels().size.height);
    }
    return span;
}

/// What a blit mixes into the texels under its mask: the hue's levels, or the source tinted; by the tint's alpha.
class HueMix {
public:
    explicit HueMix(const HuedBlit& blit)
        : tintAlpha_(static_cast<float>(blit.tint >> 24) / 255.0F), tint_{static_cast<float>(blit.tint >> 16 & 255) /
                                                                              255.0F,
                                                                          static_cast<float>(blit.tint >> 8 & 255) /
                                                                              255.0F,
                                                                          static_cast<float>(blit.tint & 255) / 255.0F},
          hued_(blit.useHue && blit.hue != 0 && GetHueColorFractions(blit.hue, hue_))
    {
    }

    Pixel Blend(Pixel source, Pixel old) const
    {
        const std::array<float, 32>* hueLevels[3] = {&hue_.red, &hue_.green, &hue_.blue};
        constexpr int kShifts[3] = {10, 5, 0};
        Pixel blended = kOpaqueBit;
        for (int channel = 0; channel < 3; ++channel) {
            const int sourceLevel = Level(source, kShifts[channel]);
            const float was = static_cast<float>(Level(old, kShifts[channel])) / 31.0F;
            // A hue replaces the colour outright: the source level picks an entry from the hue's
            // table of 32 and the tint's colour plays no part. Without a hue the level is
            // multiplied by the tint.
            const float target = hued_ ? (*hueLevels[channel])[static_cast<std::size_t>(sourceLevel)]
                                       : static_cast<float>(sourceLevel) / 31.0F * tint_[channel];
            // Multiplying by 32 and cutting gives back a level that was divided by 31: 16 / 31 *
            // 32 is about 16.5, so 16. A full level comes to 32 and is capped at 31. A tint alpha
            // of 0 therefore keeps the old levels.
            const int level = std::min(31, static_cast<int>((was + (target - was) * tintAlpha_) * 32.0F));
            blended = static_cast<Pixel>(blended | level << kShifts[channel]);
        }
        return blended;
    }

private:
    float tintAlpha_;
    float tint_[3];
    HueFractions hue_;
    // Has to stay declared after hue_: members are initialised in this order, and the call that
    // sets hued_ also fills hue_. When it is false, Blend uses the tint's colour.
    bool hued_;
};

/// One texel: a transparent source is copied where asked or under the mask, and an opaque one outside the mask;
/// under the mask it is mixed, or, when only grey is hued, a coloured one is left alone.
void BlitTexel(const HuedBlit& blit, const HueMix& mix, Pixel s, Pixel m, Pixel& d)
{
    if ((s & kOpaqueBit) == 0) {
        if (blit.copyTransparent || (m & kOpaqueBit) != 0)
            d = s;
        return;
    }
    if ((m & kOpaqueBit) == 0) {
        d = s;
        return;
    }
    if (blit.greyOnly && !IsGrey(s))
        return;
    d = mix.Blend(s, d);
}

} // namespace

void BlitHued(DeviceTexture* destination, DeviceTexture* source, DeviceTexture* mask, const HuedBlit& blit)
{
    if (destination == nullptr || source == nullptr || mask == nullptr)
        return;
    const TexelLock destinationLock(destination);
    const bool shared = source == destination;
    // A texture that is both source and destination is locked once, and all reads go through that
    // lock. Its own texels then serve as the mask, whatever mask was passed.
    const TexelLock sourceLock(shared ? nullptr : source);
    const TexelLock maskLock(shared || mask == source ? nullptr : mask);
    const TexelLock& sourceTexels = shared ? destinationLock : sourceLock;
    const TexelLock& maskTexels = shared ? destinationLock : mask == source ? sourceLock : maskLock;
    if (!destinationLock.Is16Bit() || !sourceTexels.Is16Bit() || !maskTexels.Is16Bit())
        return;
    if (destinationLock.Pixels().pitch != sourceTexels.Pixels().pitch ||
        destinationLock.Pixels().pitch != maskTexels.Pixels().pitch)
        return;
    const BlitSpan span = ClipBlit(blit, destinationLock, sourceTexels, maskTexels);
    const HueMix mix(blit);
    for (int row = span.firstRow; row < span.lastRow; ++row) {
        Pixel* to = destinationLock.Row16(blit.to.top + row) + blit.to.left;
        const Pixel* from = sourceTexels.Row16(blit.from.y + row) + blit.from.x;
        const Pixel* through = maskTexels.Row16(blit.from.y + row) + blit.from.x;
        for (int column = span.firstColumn; column < span.lastColumn; ++column)
            BlitTexel(blit, mix, from[column], through[column], to[column]);
    }
}

// The pitch is in texels here, not bytes. Each side is counted alone, so a blank picture 10 wide
// and 4 high gives left and right 10, top and bottom 4. An empty rectangle or null pixels give
// zeros.
ContentMargins FindImageContentRows(const Pixel* pixels, int pitch, int x, int y, int width, int height)
{
    if (height <= 0 || width <= 0 || pixels == nullptr)
        return {};
    const auto at = [&](int column, int row) {
        return pixels[static_cast<std::ptrdiff_t>(y + row) * pitch + x + column];
    };
    const auto rowBlank = [&](int row) {
        for (int column = 0; column < width; ++column)
            if (at(column, row) != 0)
                return false;
        return true;
    };
    const auto columnBlank = [&](int column) {
        for (int row = 0; row < height; ++row)
            if (at(column, row) != 0)
                return false;
        return true;
    };
    ContentMargins margins;
    while (margins.bottom < height && rowBlank(height - 1 - margins.bottom))
        ++margins.bottom;
    while (margins.top < height && rowBlank(margins.top))
        ++margins.top;
    while (margins.left < width && columnBlank(margins.left))
        ++margins.left;
    while (margins.right < width && columnBlank(width - 1 - margins.right))
        ++margins.right;
    return margins;
}

int BmpRowSize(int width)
{
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and takes 16, width 4 takes exactly 12.
    return (width * 3 + 3) / 4 * 4;
}

bool WriteBmpFile(std::string_view path, const std::uint8_t* pixels, int width, int height)
{
    // The buffer must hold this many bytes, padding included, since the whole of it is appended to
    // the header. A 2 x 2 picture has rows of 8 bytes, an image of 16 and a file of 70.
    const auto imageSize = static_cast<std::uint32_t>(BmpRowSize(width) * height);
    Bytes file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        // Low byte first, as the format wants; 0x4D42 so becomes the letters BM.
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(0x4D42, 2);
    put(54 + imageSize, 4);
    put(0, 2);
    put(0, 2);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(imageSize, 4);
    put(1, 4);
    put(1, 4);
    put(0, 4);
    put(0, 4);
    if (pixels != nullptr)
        file.insert(file.end(), pixels, pixels + imageSize);
    // Cleared so that an older error is not reported as this one; a failure that leaves errno at 0
    // returns false without a box.
    errno = 0;
    if (WritePlayerFile(OwnPathOf(path), file))
        return true;
    if (errno != 0)
        ShowMessageBox(std::strerror(errno), "Error");
    return false;
}

bool SaveSurfaceToBmp(std::string_view path, DeviceTexture* surface)
{
    if (surface == nullptr)
        return false;
    // Held until WriteBmpFile has returned, so the texture stays locked while the file is written
    // and while an error box is up.
    const TexelLock lock(surface);
    if (!lock.Ok())
        return false;
    const LockedPixels& texels = lock.Pixels();
    const TexelMasks masks = MasksOf(texels.format);
    const int width = texels.size.width;
    const int height = texels.size.height;
    const int rowSize = BmpRowSize(width);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(rowSize * height));
    const auto channel = [](std::uint32_t texel, std::uint32_t mask) {
        const int shift = std::countr_zero(mask);
        const int bits = std::popcount(mask);
        // The final mask cuts off the neighbouring higher channels. Low bits are filled with
        // zeros, so a full 5-bit level of 31 becomes 248.
        return static_cast<std::uint8_t>(texel >> shift << (8 - bits) & 255);
    };
    const int bytes = BytesPerTexel(texels.format);
    for (int row = 0; row < height; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(texels.bits) + row * texels.pitch;
        std::uint8_t* to = buffer.data() + static_cast<std::ptrdiff_t>(height - 1 - row) * rowSize;
        for (int column = 0; column < width; ++column) {
            std::uint32_t texel = 0;
            std::memcpy(&texel, from + column * bytes, static_cast<std::size_t>(bytes));
            to[column * 3] = channel(texel, masks.blue);
            to[column * 3 + 1] = channel(texel, masks.green);
            to[column * 3 + 2] = channel(texel, masks.red);
        }
    }
    return WriteBmpFile(path, buffer.data(), width, height);
}
