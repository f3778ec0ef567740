#include "client3d/scene/world/world_textures.h"

#include <algorithm>
#include <cstring>

#include "data/records.h"
#include "pixels/art.h"

namespace {

constexpr int kLandSide = 44;
constexpr int kLandPixels = 1012;
constexpr std::uint16_t kOpaque = 0x8000;
constexpr int kTerrainIdCount = 0x4000;
constexpr int kSmallTerrainSide = 64;
constexpr int kLargeTerrainSide = 128;
/// Pieces stand one texel apart, so that filtering never reaches a neighbour.
constexpr int kGap = 1;

/// Row r of the diamond holds 2 x min(r + 1, 44 - r) pixels, centred.
constexpr int LandRowWidth(int row)
{
    return 2 * std::min(row + 1, kLandSide - row);
}

std::uint16_t Opaque(std::uint16_t pixel)
{
    return pixel == 0 ? 0 : static_cast<std::uint16_t>(pixel | kOpaque);
}

} // namespace

std::optional<std::vector<std::uint16_t>> DecodeLandArt(int graphic)
{
    if (graphic < 0 || graphic >= CWorldTextureTables::kFirstStaticArt)
        return std::nullopt;
    const PixelRun pixels(GetLandArt(graphic).data);
    if (pixels.Count() < kLandPixels)
        return std::nullopt;
    std::vector<std::uint16_t> texels(kLandSide * kLandSide);
    for (int row = 0, stored = 0; row < kLandSide; ++row) {
        const int width = LandRowWidth(row);
        const int left = kLandSide / 2 - width / 2;
        for (int i = 0; i < width; ++i)
            texels[static_cast<std::size_t>(row * kLandSide + left + i)] = Opaque(pixels[stored + i]);
        stored += width;
    }
    return texels;
}

CWorldTextureTables::CWorldTextureTables(RenderDevice& device) : device_(device) {}

CWorldTextureTables::~CWorldTextureTables() = default;

const AtlasPiece* CWorldTextureTables::FindArt(int artId)
{
    if (artId < 0 || artId >= kArtIdCount)
        return nullptr;
    if (const auto known = art_.find(artId); known != art_.end())
        return known->second ? &*known->second : nullptr;

    std::optional<Image> image;
    if (artId < kFirstStaticArt) {
        if (auto texels = DecodeLandArt(artId))
            image = Image{{kLandSide, kLandSide}, std::move(*texels)};
    } else if (const ArtImage art = GetArtImage(artId - kFirstStaticArt)) {
        Image decoded{art.GetSize(),
                      std::vector<std::uint16_t>(static_cast<std::size_t>(art.GetSize().width * art.GetSize().height))};
        for (int row = 0; row < art.GetSize().height; ++row) {
            art.ForEachRun(row, [&](int column, PixelRun run) {
                for (int i = 0; i < run.Count() && column + i < art.GetSize().width; ++i)
                    decoded.texels[static_cast<std::size_t>(row * art.GetSize().width + column + i)] = Opaque(run[i]);
                return true;
            });
        }
        image = std::move(decoded);
    }
    return Remember(art_, artId, image);
}

const AtlasPiece* CWorldTextureTables::FindTerrainTexture(int textureId)
{
    if (textureId <= 0 || textureId >= kTerrainIdCount)
        return nullptr;
    if (const auto known = terrain_.find(textureId); known != terrain_.end())
        return known->second ? &*known->second : nullptr;
    const MulRecord record = GetMulRecord(DataFile::TextureIndex, DataFile::Texture, textureId);
    const int side = record.extra == 0 ? kSmallTerrainSide : kLargeTerrainSide;
    const PixelRun pixels(record.data);
    std::optional<Image> image;
    if (pixels.Count() >= side * side) {
        image = Image{{side, side}, std::vector<std::uint16_t>(static_cast<std::size_t>(side * side))};
        for (int i = 0; i < side * side; ++i)
            image->texels[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(pixels[i] | kOpaque);
    }
    return Remember(terrain_, textureId, image);
}

bool CWorldTextureTables::HasPixelAt(int artId, Point at)
{
    if (artId < 0 || artId >= kArtIdCount || at.x < 0 || at.y < 0)
        return false;
    if (artId >= kFirstStaticArt)
        return GetArtPixel(GetArtImage(artId - kFirstStaticArt), at) != 0;
    if (at.y >= kLandSide)
        return false;
    const int width = LandRowWidth(at.y);
    const int left = kLandSide / 2 - width / 2;
    return at.x >= left && at.x < left + width;
}

const AtlasPiece* CWorldTextureTables::Remember(std::unordered_map<int, std::optional<AtlasPiece>>& table, int id,
                                                const std::optional<Image>& image)
{
    std::optional<AtlasPiece>& slot = table[id];
    if (image)
        slot = Pack(*image);
    return slot ? &*slot : nullptr;
}

std::optional<AtlasPiece> CWorldTextureTables::Pack(const Image& image)
{
    const Size size = image.size;
    if (size.width <= 0 || size.height <= 0 || size.width > kPageSize || size.height > kPageSize)
        return std::nullopt;
    // Shelves: a piece goes to the right of the last one on the current shelf, or starts a new shelf below it.
    const auto fits = [&](Page& page) {
        if (page.shelfLeft + size.width > kPageSize) {
            page.shelfTop += page.shelfHeight + kGap;
            page.shelfLeft = 0;
            page.shelfHeight = 0;
        }
        return page.shelfTop + size.height <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        auto texture = device_.CreateTexture({kPageSize, kPageSize}, PixelFormat::Argb1555, false);
        if (!texture)
            return std::nullopt;
        pages_.push_back({std::move(texture), std::vector<std::uint16_t>(kPageSize * kPageSize)});
    }
    Page& page = pages_.back();
    const Point at{page.shelfLeft, page.shelfTop};
    page.shelfLeft += size.width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, size.height);
    for (int row = 0; row < size.height; ++row) {
        std::copy_n(image.texels.begin() + static_cast<std::ptrdiff_t>(row) * size.width, size.width,
                    page.texels.begin() + static_cast<std::ptrdiff_t>(at.y + row) * kPageSize + at.x);
    }
    page.changed = true;
    return AtlasPiece{page.texture.get(), {at.x, at.y, at.x + size.width - 1, at.y + size.height - 1}, size};
}

void CWorldTextureTables::Upload()
{
    for (Page& page : pages_) {
        if (!page.changed)
            continue;
        page.changed = false;
        const LockedPixels locked = page.texture->Lock();
        if (locked.bits != nullptr) {
            for (int row = 0; row < kPageSize; ++row)
                std::memcpy(static_cast<std::uint8_t*>(locked.bits) + static_cast<std::ptrdiff_t>(row) * locked.pitch,
                            page.texels.data() + static_cast<std::ptrdiff_t>(row) * kPageSize, kPageSize * 2);
        }
        page.texture->Unlock();
    }
}
