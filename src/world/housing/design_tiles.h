// The see-through tiles that mark the empty places of a house's upper floors while it is customized.
#pragma once

#include "world/objects/tile_object.h"

#include <vector>

/// What the placement at the cursor would cover or replace.
constexpr HueId kDesignHighlightHue = 52;

class CHouseDesignTile : public CTileObject {
public:
    CHouseDesignTile(TilePos position, int level);

    void SetHighlighted(bool highlighted);

private:
    HueId levelHue_;
};

/// Positions are those of the world.
class DesignTiles {
public:
    void AddDesignTile(TilePos position, int level);
    void RemoveDesignTile(TilePos position);
    void Clear() { tiles_.clear(); }

    /// Tiles above the player are not shown.
    void UpdateDesignTileVisibility();
    /// Only the tile at this position, if there is one, is highlighted afterwards.
    void HighlightDesignTile(std::optional<TilePos> position);

private:
    std::vector<std::unique_ptr<CHouseDesignTile>> tiles_;
};
