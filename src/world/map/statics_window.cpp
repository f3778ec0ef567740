/*
 * Keeps the statics near the view centre as placed objects, owned block by block. `Follow` does
 * nothing until the north-west block changes, and then exchanges only the blocks that differ, so
 * the objects in the others live on.
 */
#include "world/map/statics_window.h"

#include "data/tile_data.h"
#include "world/map/edge_land.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/tile_object.h"

namespace {

constexpr Size kWindowBlocks{6, 6};

/// Rounds down, also west and north of the map.
int BlockOf(int tile)
{
    static_assert(kTilesPerBlockSide == 1 << 3);
    // The shift gives -2 for tile -13, where a division would give -1.
    return tile >> 3;
}

std::unique_ptr<CTileObject> PlaceStatic(const StaticRecord& record, MapBlock block)
{
    const TilePoint tile{block.x * kTilesPerBlockSide + record.offset.x,
                         block.y * kTilesPerBlockSide + record.offset.y};
    std::unique_ptr<CTileObject> object = AllocStaticObject(record.graphic);
    if (const StaticTileData& data = GetStaticTileData(record.graphic); data.Has(TileFlag::LightSource))
        object->direction = data.quality;
    object->SetHue(IsTintedStaticAt(record.graphic, tile) ? kEdgeLandTint : record.hue);
    object->PlaceAt({tile.x, tile.y, record.offset.z});
    return object;
}

} // namespace

// Defined here because destroying the statics needs the complete `CTileObject`, which the header
// only declares.
StaticsWindow::StaticsWindow() = default;
StaticsWindow::~StaticsWindow() = default;

void StaticsWindow::Follow(TilePoint centerTile)
{
    // Six blocks always cover the range: for x = 100 the window starts at block 82 >> 3 = 10 and
    // spans tiles 80 to 127, while 82 to 118 are needed.
    const MapBlock anchor{BlockOf(centerTile.x - kLandRange), BlockOf(centerTile.y - kLandRange)};
    if (anchor_ == anchor)
        return;
    anchor_ = anchor;

    // The rectangle counts blocks.
    const Rect window =
        Rect::At({anchor.x, anchor.y}, kWindowBlocks).Intersect(Rect::At({}, MapState::Get().SizeInBlocks()));
    std::erase_if(blocks_, [&](const Block& block) { return !window.Contains({block.position.x, block.position.y}); });
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            if (std::ranges::find(blocks_, MapBlock{x, y}, &Block::position) == blocks_.end())
                Load({x, y});
        }
    }
}

void StaticsWindow::Clear()
{
    // Without this, a `Follow` to the same place would return early and load nothing.
    anchor_.reset();
    blocks_.clear();
}

void StaticsWindow::Load(MapBlock block)
{
    Block loaded{block, {}};
    for (const StaticRecord& record : GetStaticsBlock(MapState::Get().BlockNumber(block)))
        loaded.statics.push_back(PlaceStatic(record, block));
    blocks_.push_back(std::move(loaded));
}
