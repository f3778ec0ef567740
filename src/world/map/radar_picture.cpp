/*
 * Keeps painted 64 x 64 blocks of the map and puts the radar's picture together from them.
 * `Render` first drops blocks that no longer fit, then copies the needed ones into a square around
 * the player, adds the objects on the ground and the cross, and turns the result into a diamond.
 * `conditions_` and `player_` hold the state of the last `Render`, against which both `IsOutdated`
 * and `DropStaleBlocks` compare.
 */
#include "world/map/radar_picture.h"

#include <climits>

#include "platform/clock.h"
#include "world/map/map_state.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Ticks kBlockLifetime = 30'000;
/// A longer move is a jump, which leaves every block behind.
constexpr int kLongestWalk = kTilesPerBlockSide;

int GetBlockStart(int tile)
{
    // Rounds down to a multiple of 64, for negative tiles too: 70 gives 64 and -1 gives -64.
    return tile & -kRadarBlockSide;
}

/// A mobile's graphic is a body and a multi's is a plan: neither has a colour in the table.
bool IsOnRadar(CTileObject& object)
{
    if (const CItem* item = AsItem(&object); item != nullptr && (item->IsMobile() || item->multi))
        return false;
    return (object.IsDynamic() || object.IsMultiComponent()) && !IsNamelessGraphic(object.graphic);
}

} // namespace

bool RadarPicture::IsOutdated() const
{
    return player_ != RadarCellOfTile(GetViewCenter().XY()) || conditions_ != RadarConditions::Now();
}

void RadarPicture::Render(Surface target, Point centre)
{
    // This must run before the two assignments below, since it compares the old values with the
    // present ones.
    DropStaleBlocks();
    conditions_ = RadarConditions::Now();
    player_ = RadarCellOfTile(GetViewCenter().XY());

    const PixelBuffer square({side_, side_});
    const Surface cells = square.View().WithOrigin(Point{side_ / 2, side_ / 2} - player_);
    CopyRadarCells(cells);
    OverlayRadarObjects(cells);
    for (const Point arm : {Point{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        cells.Set(player_ + arm, kWhite);

    // Each tile is two pixels, one above the other.
    const Rect area = target.Clip().Moved(-centre);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The shift rounds down on both sides of the centre, where a division would round
            // towards zero and distort the middle. At x = 0, both y = 2 and y = 3 show the tile at
            // offset (1, 1).
            const Pixel colour = cells.Get(player_ + Point{(y + x) >> 1, (y - x) >> 1});
            if (colour != kTransparent)
                *target.Address(centre + Point{x, y}) = colour;
        }
    }
}

void RadarPicture::DropStaleBlocks()
{
    const Point moved = RadarCellOfTile(GetViewCenter().XY()) - player_;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) > kLongestWalk || conditions_ != RadarConditions::Now())
        blocks_.clear();
}

void RadarPicture::CopyRadarCells(Surface cells)
{
    const Ticks now = GetTimeMs();
    const Rect area = cells.Clip();
    for (int y = GetBlockStart(area.top); y < area.bottom; y += kRadarBlockSide) {
        for (int x = GetBlockStart(area.left); x < area.right; x += kRadarBlockSide) {
            const auto [entry, isNew] = blocks_.try_emplace({x, y});
            Block& block = entry->second;
            if (isNew)
                block.pixels = BuildRadarBlock({x, y}, colours_, conditions_);
            // Stamping comes before the purge below, so a block that was just shown is never
            // thrown out.
            block.lastUse = now;
            cells.Copy({x, y}, block.pixels.View());
        }
    }
    std::erase_if(blocks_, [now](const auto& entry) { return now - entry.second.lastUse > kBlockLifetime; });
}

// Objects go onto the finished square and not into the kept blocks, so their movement never makes
// a block stale. Heights are compared among the objects only, and at equal z the later one wins.
void RadarPicture::OverlayRadarObjects(Surface cells) const
{
    std::map<std::pair<int, int>, int> heights;
    for (CTileObject& object : WorldObjects::Get().onGround) {
        if (!IsOnRadar(object))
            continue;
        const Point cell = GetRadarCell(object.graphic, RadarCellOfTile(object.Position().XY()));
        int& height = heights.try_emplace({cell.x, cell.y}, INT_MIN).first->second;
        if (object.Position().z < height)
            continue;
        height = object.Position().z;
        cells.Set(cell, DarkenRadarColour(colours_.OfStatic(object.graphic, object.hue), conditions_.darkness));
    }
}
