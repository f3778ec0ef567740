/*
 * Plans where pictures go in shared textures, and writes the plans as bytes or text without
 * touching any pixels. Static art is packed by size onto shelves, terrain textures are counted
 * into textures of 16 or 4, and animation frames take equal cells in a grid. All three walk
 * ordered maps, so equal input gives an equal plan. GetAnimationFrameSizes reads the frame sizes
 * out of an animation record, in the form that EncodeAnimationPlan takes for one group.
 */
#include "sample_data/formats/atlas_plans.h"

#include <algorithm>
#include <vector>

#include "base/byte_writer.h"

namespace {

constexpr int kStaticAtlasSide = 512;
// The number of pieces is written as a single byte, which holds no more than this.
constexpr int kMostPiecesPerAtlas = 255;
constexpr int kTerrainSide = 256;
constexpr int kAnimationAtlasSide = 1024;
constexpr int kAnimationCell = 128;

struct Placed {
    int number;
    Point at;
};

/// Shelves left to right, top to bottom; a new atlas when one is full.
std::vector<std::vector<Placed>> PackShelves(const std::map<int, StaticArtPiece>& pieces)
{
    // The tallest first: shelves then waste the least.
    std::vector<std::pair<int, Size>> order;
    for (const auto& [number, piece] : pieces) {
        // A partially hued piece takes twice its width, so one wider than 256 no longer fits and
        // is left out of the plan.
        const Size size{piece.size.width * (piece.partialHue ? 2 : 1), piece.size.height};
        if (size.width > 0 && size.height > 0 && size.width <= kStaticAtlasSide && size.height <= kStaticAtlasSide)
            order.emplace_back(number, size);
    }
    // Pieces of equal height keep the order of their numbers, so the plan does not vary between
    // runs.
    std::ranges::stable_sort(order, std::greater<>(), [](const auto& entry) { return entry.second.height; });

    // Starts with one atlas, so that back() is valid. Without pieces the plan still holds that
    // one, empty.
    std::vector<std::vector<Placed>> atlases(1);
    Point cursor;
    int shelfHeight = 0;
    for (const auto& [number, size] : order) {
        // The first piece of a shelf is its tallest, so its height is the step to the next shelf.
        // After a piece of 300 by 100, another 300 wide goes to (0, 100).
        if (cursor.x + size.width > kStaticAtlasSide) {
            cursor = {0, cursor.y + shelfHeight};
            shelfHeight = 0;
        }
        // Tested after the change of shelf, because that moves the cursor down. In a new atlas the
        // piece always fits, as larger ones were dropped above.
        if (cursor.y + size.height > kStaticAtlasSide || std::ssize(atlases.back()) == kMostPiecesPerAtlas) {
            atlases.emplace_back();
            cursor = {};
            shelfHeight = 0;
        }
        atlases.back().push_back({number, cursor});
        cursor.x += size.width;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return atlases;
}

} // namespace

Bytes EncodeStaticArtPlan(const std::map<int, StaticArtPiece>& pieces)
{
    const auto atlases = PackShelves(pieces);
    ByteWriter writer;
    writer.U8(1).U16(static_cast<std::uint16_t>(atlases.size()));
    for (const auto& atlas : atlases) {
        writer.U16(kStaticAtlasSide).U16(kStaticAtlasSide).U8(static_cast<std::uint8_t>(atlas.size()));
        // Sizes are not written, just number and corner, each in 16 bits; numbers must stay below
        // 65536.
        for (const Placed& piece : atlas)
            writer.U16(static_cast<std::uint16_t>(piece.number))
                .U16(static_cast<std::uint16_t>(piece.at.x))
                .U16(static_cast<std::uint16_t>(piece.at.y));
    }
    return writer.Data();
}

std::string EncodeTerrainPlan(const std::map<int, int>& textureSides)
{
    // A texture holds sixteen small maps or four large ones; each size fills textures of its own.
    std::string plan;
    // The next unused texture number, shared by both sizes. Sides of 64, 128 and 64 go to textures
    // 0, 1 and 0.
    int texture = 0;
    int smallUsed = 0;
    int largeUsed = 0;
    int smallTexture = -1;
    int largeTexture = -1;
    for (const auto& [id, side] : textureSides) {
        const bool large = side > kTerrainSide / 4;
        // These refer to the counters of the map's own size, so the steps below update the right
        // pair.
        int& used = large ? largeUsed : smallUsed;
        int& current = large ? largeTexture : smallTexture;
        const int capacity = large ? 4 : 16;
        // The -1 opens the first texture of a size; later ones open when the last is full, as for
        // the 17th small map.
        if (current < 0 || used == capacity) {
            current = texture++;
            used = 0;
        }
        ++used;
        plan += std::to_string(id) + ' ' + std::to_string(current) + '\n';
    }
    return plan;
}

AnimationPlan EncodeAnimationPlan(const std::map<int, std::vector<Size>>& groups)
{
    constexpr int kCellsPerAtlas = (kAnimationAtlasSide / kAnimationCell) * (kAnimationAtlasSide / kAnimationCell);
    ByteWriter atlases;
    ByteWriter frames;
    // Cells and frame numbers run on across groups, so a group may begin in one atlas and end in
    // the next.
    int cell = 0;
    int frameId = 0;
    for (const auto& [group, sizes] : groups) {
        // A group is packed whole or not at all, so that its frames keep their numbers.
        if (sizes.empty() || std::ranges::any_of(sizes, [](Size size) {
                return size.width > kAnimationCell || size.height > kAnimationCell;
            }))
            continue;
        for (std::size_t frame = 0; frame < sizes.size(); ++frame) {
            const int atlas = cell / kCellsPerAtlas;
            const int within = cell % kCellsPerAtlas;
            // An atlas is entered when its first cell is used, so none is listed without frames.
            // With 64 cells each, cell 64 opens atlas 1.
            if (within == 0)
                atlases.U32(atlas)
                    .U32(kAnimationCell)
                    .U32(kAnimationCell)
                    .U32(kAnimationAtlasSide)
                    .U32(kAnimationAtlasSide);
            const int columns = kAnimationAtlasSide / kAnimationCell;
            // Cell 10 lies in column 2 of row 1, at (256, 128). A frame takes a whole cell,
            // however small it is.
            frames.U32(group)
                .U32(frameId++)
                .U32(atlas)
                .U32(within % columns * kAnimationCell)
                .U32(within / columns * kAnimationCell);
            ++cell;
        }
    }
    return {atlases.Data(), frames.Data()};
}

std::vector<Size> GetAnimationFrameSizes(ByteSpan record)
{
    constexpr std::size_t kPaletteBytes = 512;
    constexpr std::size_t kAnchorBytes = 4;
    std::vector<Size> sizes;
    if (record.size() <= kPaletteBytes)
        return sizes;
    // Offsets in the record count from the end of the palette, so the span is cut there first.
    const ByteSpan frames = record.subspan(kPaletteBytes);
    ByteReader reader(frames);
    const std::uint32_t count = reader.U32();
    for (std::uint32_t frame = 0; frame < count && reader.Ok(); ++frame) {
        const std::uint32_t offset = reader.U32();
        // An offset whose header would pass the end stops the reading. The sizes found so far are
        // returned, so there may be fewer than the count says.
        if (!reader.Ok() || offset + kAnchorBytes + 4 > frames.size())
            break;
        // Skips the anchor: for offset 12, the width is at bytes 16 and 17 and the height at 18
        // and 19.
        ByteReader header(frames.subspan(offset + kAnchorBytes));
        const int width = header.U16();
        const int height = header.U16();
        sizes.push_back({width, height});
    }
    return sizes;
}
