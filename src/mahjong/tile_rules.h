// The tiles, and where the player may take and put one. The rules of play are the server's business.
#pragma once

#include <array>

#include "mahjong/board_geometry.h"

constexpr int kMahjongTileCount = 136;

struct MahjongTile {
    int id = 0;
    int value = 0; ///< 0 until the server reveals it.
    MahjongPlace place;
    int level = 0; ///< 0 lies on the table.
    bool faceUp = false;
};

using MahjongTiles = std::array<MahjongTile, kMahjongTileCount>; ///< By id.

/// The level on which a tile comes to rest there: one above the highest of the others that it overlaps.
int GetMahjongStackLevel(const MahjongTiles& tiles, int excludedId, MahjongPlace place);
/// Whether the tile may be touched: it is in no other player's strip, and nothing lies on it.
bool IsMahjongDropValid(const MahjongTiles& tiles, const MahjongTile& tile);
/// On the tiles' grid, wholly on the board and in no other player's strip.
bool IsMahjongPositionOnGrid(MahjongPlace place);
bool IsMahjongTileMoveValid(const MahjongTiles& tiles, const MahjongTile& tile, MahjongPlace to);

/// Where a tile lands that is let go there. Out of another player's strip it is pushed by the shortest way.
std::optional<MahjongPlace> SnapMahjongTileDrop(MahjongPlace target);
