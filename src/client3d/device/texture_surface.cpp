/*
 * Stores a picture in one device texture or in a grid of tiles, and converts, fills and recolours
 * its texels under a lock. The constructor decides between the two forms, and later work either
 * reaches each texture through ForEachTexture or is limited to the single one. Pixels from memory
 * are split at the tile borders and go through CopyPiece, which clips them and converts them when
 * the layouts differ. The colour key set by SetColorKeyAlpha is remembered, and SetAlphaExceptKey
 * relies on it, so the key has to be set first.
 */
#include "client3d/device/texture_surface.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/arithmetic.h"
#include "client3d/device/render_states.h"
#include "client3d/device/surface_pixels.h"
#include "pixels/image_files.h"

namespace {

constexpr int kTile = CTextureSurface::kTileSide;

// Null without a device as well as when the device fails, so a surface can be constructed at any
// time and asked with IsMade afterwards.
std::unique_ptr<DeviceTexture> MakeTexture(Size size, PixelFormat format, bool mipMaps)
{
    RenderDevice* device = CurrentDevice();
    return device != nullptr ? device->CreateTexture(size, format, mipMaps) : nullptr;
}

// Moves the start inside the size and then cuts the width and height to what is left. With a width
// of 64, x = 60 and width = 10 give columns 60 to 63. A start of -5 with width 10 gives 0 to 9:
// the width is not shortened by the part before the edge, unlike the intersection in CopyPiece.
Rect Clamped(Size size, int x, int y, int width, int height)
{
    x = std::clamp(x, 0, std::max(size.width - 1, 0));
    y = std::clamp(y, 0, std::max(size.height - 1, 0));
    return Rect::At({x, y}, {std::clamp(width, 0, size.width - x), std::clamp(height, 0, size.height - y)});
}

/// The alpha field of a level from 0 to 1 in the bits of the mask.
std::uint32_t AlphaField(std::uint32_t mask, float alpha)
{
    // For a mask of 0xF000 there are 16 levels: alpha 0.5 gives level 8 and the field 0x8000,
    // while alpha 1.0 gives 16, which is held at 15 so that it does not run out of the mask. With
    // a single alpha bit, 0.5 and above set it.
    const int bits = std::popcount(mask);
    const int levels = 1 << bits;
    const int level = std::min(levels - 1, std::max(0, static_cast<int>(static_cast<float>(levels) * alpha)));
    return static_cast<std::uint32_t>(level) << std::countr_zero(mask);
}

/// The key as a texel of the format, so that it compares with the texels.
std::uint32_t KeyTexel(DeviceColor key, PixelFormat format)
{
    return PackTexel(key | 0xFF000000U, format);
}

// Holds a lock for a scope, so that the early returns and the ends of the methods below unlock
// without further code. Row may only be used after Ok, since a failed lock has no bits, and such a
// lock is not undone either.
class LockedTexture {
public:
    explicit LockedTexture(DeviceTexture& texture) : texture_(texture), pixels_(texture.Lock()) {}
    ~LockedTexture()
    {
        if (pixels_.bits != nullptr)
            texture_.Unlock();
    }
    LockedTexture(const LockedTexture&) = delete;
    LockedTexture& operator=(const LockedTexture&) = delete;

    bool Ok() const { return pixels_.bits != nullptr; }
    const LockedPixels& Pixels() const { return pixels_; }
    std::uint8_t* Row(int y) const { return static_cast<std::uint8_t*>(pixels_.bits) + y * pixels_.pitch; }

private:
    DeviceTexture& texture_;
    LockedPixels pixels_;
};

} // namespace

CTextureSurface::CTextureSurface(Size size, PixelFormat format, bool exact, bool mipMaps)
    : requested_(size), format_(format)
{
    if (size.IsEmpty())
        return;
    if (!exact)
        size = {static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(size.width))),
                static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(size.height)))};
    // 300 x 100 is first rounded to 512 x 128 and gives 2 x 1 tiles; the short side still takes
    // whole tiles of 256. With exact sides, 300 x 200 counts as one tile each way and stays a
    // single texture of that size, while 300 x 512 becomes 1 x 2 tiles and keeps 256 of its 300
    // columns.
    const int across = size.width > kTile ? size.width / kTile : 1;
    const int down = size.height > kTile ? size.height / kTile : 1;
    alphaMask_ = MasksOf(format).alpha;
    if (across == 1 && down == 1) {
        single_ = MakeTexture(size, format, mipMaps);
        if (!single_)
            return;
        // Read back from the device texture, so that the size reported is the one really made;
        // requested_ keeps the size asked for.
        size_ = single_->GetSize();
        mipLevels_ = single_->GetMipLevels();
        texelCount_ = size_.width * size_.height;
        return;
    }
    size_ = size;
    tilesAcross_ = across;
    tilesDown_ = down;
    tiles_.resize(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    for (std::unique_ptr<DeviceTexture>& tile : tiles_) {
        tile = MakeTexture({kTile, kTile}, format, mipMaps);
        if (tile) {
            // Counts whole tiles, and only those that were made: a 512 x 128 surface with both its
            // tiles has 131072 texels, not 65536.
            texelCount_ += kTile * kTile;
            mipLevels_ = tile->GetMipLevels();
        }
    }
}

std::unique_ptr<CTextureSurface> CTextureSurface::FromImage(const ArgbImage& image, PixelFormat format, bool mipMaps)
{
    const Size size{static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(image.size.width))),
                    static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(image.size.height)))};
    // The sides are powers of two already, so they are taken as exact. Checking the surface before
    // the scaling spares that work when the device made nothing.
    auto surface = std::make_unique<CTextureSurface>(size, format, true, mipMaps);
    if (!surface->IsMade())
        return nullptr;
    const ArgbImage scaled = ResizeImage(image, size, true);
    surface->LoadFromMemory(0, 0, size.width, size.height, scaled.texels.data(), PixelFormat::Argb8888, size.width * 4);
    return surface;
}

CTextureSurface::~CTextureSurface()
{
    // Runs before the members are destroyed, so each device texture is still alive while its
    // address is being forgotten.
    ForEachTexture([](DeviceTexture& texture) { ForgetDeviceTexture(&texture); });
}

bool CTextureSurface::IsMade() const
{
    // One tile is enough. The others may be null, and the work on tiles passes over them.
    return single_ != nullptr || std::any_of(tiles_.begin(), tiles_.end(), [](const auto& tile) { return !!tile; });
}

DeviceTexture* CTextureSurface::GetTile(int column, int row) const
{
    if (column < 0 || row < 0 || column >= tilesAcross_ || row >= tilesDown_)
        return nullptr;
    return tiles_[TexelIndex(column, row, tilesAcross_)].get();
}

void CTextureSurface::ForEachTexture(const auto& work) const
{
    if (single_)
        work(*single_);
    for (const std::unique_ptr<DeviceTexture>& tile : tiles_)
        if (tile)
            work(*tile);
}

void CTextureSurface::CopyPiece(DeviceTexture& texture, Point at, const std::uint8_t* from, int pitch, Size size,
                                PixelFormat layout) const
{
    const LockedTexture lock(texture);
    if (!lock.Ok())
        return;
    const LockedPixels& texels = lock.Pixels();
    // Clipped against the texture, in its own coordinates. A piece at x = -3 starts at column 0,
    // and the source pointer below then skips three texels, so that the visible part keeps its
    // place.
    const Rect area = Rect::At(at, size).Intersect(Rect::At({}, texels.size));
    const int sourceBytes = SourceBytesPerTexel(layout);
    const int targetBytes = BytesPerTexel(texels.format);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* source =
            from + static_cast<std::ptrdiff_t>(y - at.y) * pitch + (area.left - at.x) * sourceBytes;
        std::uint8_t* target = lock.Row(y) + area.left * targetBytes;
        // Equal layouts are copied row by row, because the two pitches may differ. The sizes are
        // compared too, since a source layout can pack its texels tighter than the texture does,
        // as with the 3 bytes of Rgb888. Anything else goes texel by texel through 8-bit ARGB.
        if (layout == texels.format && sourceBytes == targetBytes) {
            std::memcpy(target, source, static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(targetBytes));
            continue;
        }
        for (int x = 0; x < area.Width(); ++x)
            WriteTexel(target + x * targetBytes,
                       PackTexel(UnpackTexel(ReadTexel(source + x * sourceBytes, layout), layout), texels.format),
                       texels.format);
    }
}

void CTextureSurface::LoadFromMemory(int x, int y, int width, int height, const void* pixels, PixelFormat layout,
                                     int pitch)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    if (single_) {
        CopyPiece(*single_, {x, y}, bytes, pitch, {width, height}, layout);
        return;
    }
    const int sourceBytes = SourceBytesPerTexel(layout);
    for (int top = y; top < y + height;) {
        // Each step ends at the next tile border or at the end of the rectangle. For x = 200 and
        // width = 100 the first piece covers 200 to 255 and lands at column 200 of tile 0; the
        // second covers 256 to 299, lands at column 0 of tile 1 and reads from 56 texels further
        // into the source row.
        const int bottom = std::min(y + height, (top / kTile + 1) * kTile);
        for (int left = x; left < x + width;) {
            const int right = std::min(x + width, (left / kTile + 1) * kTile);
            if (DeviceTexture* tile = GetTile(left / kTile, top / kTile); tile != nullptr && left >= 0 && top >= 0)
                CopyPiece(*tile, {left % kTile, top % kTile},
                          bytes + static_cast<std::ptrdiff_t>(top - y) * pitch + (left - x) * sourceBytes, pitch,
                          {right - left, bottom - top}, layout);
            left = right;
        }
        top = bottom;
    }
}

void CTextureSurface::CopyFrom(const CTextureSurface& other)
{
    if (!single_ || !other.single_)
        return;
    ArgbImage image;
    {
        // Locked only within this block: the texels are taken out as ARGB and the lock is released
        // before the scaling and before this surface is locked for writing.
        const LockedTexture from(*other.single_);
        if (!from.Ok())
            return;
        const LockedPixels& texels = from.Pixels();
        image.size = texels.size;
        image.texels.resize(TexelIndex(0, image.size.height, image.size.width));
        // Texels of four bytes are read as Argb8888 whatever their format, because ReadTexel would
        // take only three bytes for Rgb888. UnpackTexel then gets the real format, which decides
        // whether the alpha counts.
        const int bytes = BytesPerTexel(texels.format);
        for (int y = 0; y < image.size.height; ++y)
            for (int x = 0; x < image.size.width; ++x)
                image.texels[TexelIndex(x, y, image.size.width)] =
                    UnpackTexel(ReadTexel(from.Row(y) + x * bytes, bytes == 4 ? PixelFormat::Argb8888 : texels.format),
                                texels.format);
    }
    const ArgbImage scaled = ResizeImage(image, single_->GetSize(), true);
    CopyPiece(*single_, {}, reinterpret_cast<const std::uint8_t*>(scaled.texels.data()), scaled.size.width * 4,
              scaled.size, PixelFormat::Argb8888);
}

void CTextureSurface::FillRect(std::uint32_t value, int x, int y, int width, int height)
{
    if (!single_)
        return;
    const LockedTexture lock(*single_);
    if (!lock.Ok())
        return;
    const int bytes = BytesPerTexel(lock.Pixels().format);
    const Rect area = Clamped(lock.Pixels().size, x, y, width, height);
    // The value is written as the bits of a texel, without conversion from a colour, so the caller
    // has to give it in the format of the surface.
    for (int row = area.top; row < area.bottom; ++row)
        for (int column = area.left; column < area.right; ++column)
            WriteTexel(lock.Row(row) + column * bytes, bytes == 2 ? value & 0xFFFF : value, lock.Pixels().format);
}

void CTextureSurface::ApplyKeyAlpha(DeviceTexture& texture, float alpha, bool equal, const Rect& wanted) const
{
    // Without alpha there is no field to write, and AlphaField would shift by 32 for an empty
    // mask, which C++ leaves undefined.
    if (alphaMask_ == 0)
        return;
    const LockedTexture lock(texture);
    if (!lock.Ok())
        return;
    const LockedPixels& texels = lock.Pixels();
    const TexelMasks masks = MasksOf(texels.format);
    const std::uint32_t rgb = masks.Rgb();
    // The key is reduced to the precision of the texture and stripped of alpha, so a texel matches
    // by colour alone, whatever alpha an earlier call gave it.
    const std::uint32_t key = KeyTexel(colorKey_, texels.format) & rgb;
    const std::uint32_t field = AlphaField(masks.alpha, alpha);
    const int bytes = BytesPerTexel(texels.format);
    const Rect area = Clamped(texels.size, wanted.left, wanted.top, wanted.Width(), wanted.Height());
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            std::uint8_t* at = lock.Row(row) + column * bytes;
            const std::uint32_t texel = ReadTexel(at, bytes == 4 ? PixelFormat::Argb8888 : texels.format);
            // `equal` picks the texels of the key or all the others. The old alpha is replaced and
            // the colour kept: in 1-5-5-5, white 0xFFFF given alpha 0 becomes 0x7FFF.
            if (((texel & rgb) == key) == equal)
                WriteTexel(at, (texel & rgb) | field, texels.format);
        }
    }
}

void CTextureSurface::SetColorKeyAlpha(DeviceColor key, float alpha, int x, int y, int width, int height)
{
    colorKey_ = key;
    keyAlpha_ = alpha;
    // The rectangle is in the coordinates of a single texture. On a tiled surface it is ignored,
    // and each tile is worked over as a whole.
    const Rect area = IsTiled() ? Rect{0, 0, kTile, kTile} : Rect::At({x, y}, {width, height});
    ForEachTexture([&](DeviceTexture& texture) { ApplyKeyAlpha(texture, alpha, true, area); });
}

void CTextureSurface::SetAlphaExceptKey(float alpha, int x, int y, int width, int height)
{
    // Compares with the key of the last SetColorKeyAlpha; before any such call that is 0, black.
    otherAlpha_ = alpha;
    const Rect area = IsTiled() ? Rect{0, 0, kTile, kTile} : Rect::At({x, y}, {width, height});
    ForEachTexture([&](DeviceTexture& texture) { ApplyKeyAlpha(texture, alpha, false, area); });
}

void CTextureSurface::MakeGrayscale(int x, int y, int width, int height)
{
    if (format_ != PixelFormat::Argb1555)
        return;
    const Rect area = IsTiled() ? Rect{0, 0, kTile, kTile} : Rect::At({x, y}, {width, height});
    ForEachTexture([&](DeviceTexture& texture) {
        GreyscaleSurfaceRect(texture, area.left, area.top, area.Width(), area.Height());
    });
}

void* CTextureSurface::LockPixel(int x, int y)
{
    if (!single_)
        return nullptr;
    const int bytes = BytesPerTexel(single_->GetFormat());
    const LockedPixels texels = single_->Lock();
    if (texels.bits == nullptr)
        return nullptr;
    // Set only once the lock has succeeded, so that UnlockPixel does nothing after a failed
    // LockPixel or when called twice.
    locked_ = true;
    x = std::clamp(x, 0, texels.size.width - 1);
    y = std::clamp(y, 0, texels.size.height - 1);
    return static_cast<std::uint8_t*>(texels.bits) + y * texels.pitch + x * bytes;
}

void CTextureSurface::UnlockPixel()
{
    if (locked_ && single_)
        single_->Unlock();
    locked_ = false;
}

void CTextureSurface::SetLod(int firstLevel)
{
    ForEachTexture([firstLevel](DeviceTexture& texture) { texture.SetFirstMipLevel(firstLevel); });
}

bool CTextureSurface::DumpToBmp(const std::string& name) const
{
    if (single_)
        return SaveSurfaceToBmp(name, single_.get());
    // False for a surface with neither texture nor tiles. Below, the save stands before `written`
    // in the condition, so one tile that fails does not keep the rest from being written.
    bool written = !tiles_.empty();
    for (int row = 0; row < tilesDown_; ++row)
        for (int column = 0; column < tilesAcross_; ++column)
            written = SaveSurfaceToBmp(name + "-" + std::to_string(column) + "-" + std::to_string(row) + ".BMP",
                                       GetTile(column, row)) &&
                      written;
    return written;
}

std::unique_ptr<CTextureSurface> LoadSurfaceFromFileAtSize(std::string_view path, Size size, PixelFormat layout,
                                                           PixelFormat format)
{
    const std::optional<ArgbImage> image = LoadImageFile(path);
    if (!image || size.IsEmpty())
        return nullptr;
    const ArgbImage scaled = ResizeImage(*image, size, false);
    const int bytes = SourceBytesPerTexel(layout);
    std::vector<std::uint8_t> memory(static_cast<std::size_t>(size.width * size.height * bytes));
    for (std::size_t i = 0; i < scaled.texels.size(); ++i) {
        // Rgb888 is packed as Argb8888 and only its first three bytes are copied: on a
        // little-endian machine 0xFF112233 is stored as 33 22 11, and the alpha is dropped.
        const std::uint32_t texel =
            PackTexel(scaled.texels[i], layout == PixelFormat::Rgb888 ? PixelFormat::Argb8888 : layout);
        std::memcpy(memory.data() + i * static_cast<std::size_t>(bytes), &texel, static_cast<std::size_t>(bytes));
    }
    // The sides are rounded up here but the picture is not stretched to them: 100 x 50 fills the
    // top left of a 128 x 64 surface. The surface is returned even when the device made nothing,
    // which CTexture::TakeSurface sorts out.
    auto surface = std::make_unique<CTextureSurface>(size, format, false, false);
    surface->LoadFromMemory(0, 0, size.width, size.height, memory.data(), layout, size.width * bytes);
    return surface;
}
