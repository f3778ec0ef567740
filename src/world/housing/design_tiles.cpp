/*
 * Keeps translucent tile objects and puts each into the world or takes it out by comparing its
 * height with the player's. A hidden tile stays in the list with its position, so it can return.
 * Nothing here watches the player, so the visibility update must be called after a change of
 * height.
 */
#include "world/housing/design_tiles.h"

#include "world/objects/piece_kinds.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GraphicId kDesignTileGraphic = 1174;
// Indexed by level without a check, so a level must lie between 0 and kMaxStoreys.
constexpr HueId kHueByLevel[kMaxStoreys + 1] = {0, 0, 81, 86, 91};

void UpdateVisibility(CHouseDesignTile& tile)
{
    const bool shown = tile.z <= GetPlayer().z;
    if (shown && !tile.IsInWorld())
        tile.PlaceAt(tile.Position());
    else if (!shown && tile.IsInWorld())
        tile.RemoveFromWorld();
}

} // namespace

CHouseDesignTile::CHouseDesignTile(TilePos position, int level)
    : CTileObject(kDesignTileGraphic), levelHue_(kHueByLevel[level])
{
    displayHue = levelHue_;
    drawStyle = DrawStyle::Translucent;
    SetPosition(position);
}

void CHouseDesignTile::SetHighlighted(bool highlighted)
{
    const HueId wanted = highlighted ? kDesignHighlightHue : levelHue_;
    // HighlightDesignTile visits all tiles, and this spares the unchanged ones a redraw.
    if (displayHue == wanted)
        return;
    displayHue = wanted;
    Invalidate();
}

void DesignTiles::AddDesignTile(TilePos position, int level)
{
    UpdateVisibility(*tiles_.emplace_back(std::make_unique<CHouseDesignTile>(position, level)));
}

void DesignTiles::RemoveDesignTile(TilePos position)
{
    std::erase_if(tiles_, [&](const auto& tile) { return tile->Position() == position; });
}

void DesignTiles::UpdateDesignTileVisibility()
{
    for (const auto& tile : tiles_)
        UpdateVisibility(*tile);
}

void DesignTiles::HighlightDesignTile(std::optional<TilePos> position)
{
    // Without a position the comparison is false for each tile, so all lose their highlight.
    for (const auto& tile : tiles_)
        tile->SetHighlighted(tile->Position() == position);
}
