/*
 * Turns one placement or erasure into the `AddPiece` and `RemovePiece` calls that bring the house
 * to the same state. Placing first removes what the new piece displaces, then adds it. Erasing
 * removes the piece, then follows a step to the rest of its staircase and puts bare floor where
 * the first storey would be left open.
 */
#include "world/housing/design_edits.h"

#include "data/tile_data.h"
#include "world/housing/design_tools.h"
#include "world/objects/direction.h"
#include "world/objects/item.h"
#include "world/objects/multi_pieces.h"

namespace {

constexpr int kStairRise = 5;
constexpr int kStaircaseLength = kStoreyHeight / kStairRise;
constexpr int kRoofOverlap = 3;

/// A wall and a roof can share a tile.
bool Replaces(GraphicId added, GraphicId standing)
{
    const auto isWall = [](GraphicId graphic) { return GetStaticTileData(graphic).Has(TileFlag::Wall); };
    if ((IsRoofPiece(added) && isWall(standing)) || (isWall(added) && IsRoofPiece(standing)))
        return false;
    // Tall pieces displace only tall ones, and flat pieces only flat ones, so a wall leaves the
    // floor under it in place.
    return IsTallPiece(added) == IsTallPiece(standing);
}

void AddBareFloor(const CItem& house, TilePos offset)
{
    CHouseDesign::Get().AddPiece(house.GetSerial(), {kBareFloorGraphic, 0, offset});
}

std::optional<StairPiece> FindStairPieceAt(const CItem& house, TilePos offset)
{
    for (const MultiPiece& piece : house.multi->Pieces()) {
        if (piece.offset == offset && IsTallPiece(piece.object->graphic))
            return CHouseDesign::Get().Lists().ClassifyStairPiece(piece.object->graphic);
    }
    return std::nullopt;
}

void RemoveLevelPieces(const CItem& house, TilePoint tile, LevelBand band)
{
    for (const MultiComponentRecord& piece : house.multi->Records()) {
        // Both ends of the band belong to the storey.
        const bool inBand = piece.offset.z >= band.low && piece.offset.z <= band.high;
        if (piece.offset.XY() == tile && inBand && IsTallPiece(piece.graphic))
            CHouseDesign::Get().RemovePiece(house.GetSerial(), piece);
    }
}

void ClearStaircase(const CItem& house, TilePos offset, std::optional<StairPiece> kind)
{
    const int level = CHouseDesign::Get().GetLevel();
    const LevelBand band = GetLevelBand(level);
    // Blocks fill the space under the steps; only the step on top tells which way the staircase runs.
    int step = (offset.z - band.low) / kStairRise;
    // `step` and `offset.z` rise together, so `step` stays the height index of the piece in
    // `kind`. Finding no tall piece on the way up ends the search, and then nothing more is
    // removed.
    for (; kind == StairPiece::Block && step < kStaircaseLength - 1; ++step) {
        offset.z += kStairRise;
        kind = FindStairPieceAt(house, offset);
    }
    if (!kind || kind == StairPiece::Block || kind == StairPiece::Other)
        return;

    // The stair kinds number the four straight directions, hence the doubling. With `step` at 2, i
    // = 0 is the tile two steps back down the run and i = 2 the piece's own tile.
    const TilePoint up = DirectionOffset(2 * static_cast<int>(*kind));
    for (int i = 0; i < kStaircaseLength; ++i) {
        const TilePoint tile{offset.x + up.x * (i - step), offset.y + up.y * (i - step)};
        RemoveLevelPieces(house, tile, band);
        if (level == 1)
            AddBareFloor(house, {tile.x, tile.y, band.low});
    }
}

} // namespace

void ApplyLocalPlacement(const CItem& house, const MultiComponentRecord& piece, int span, int lift)
{
    CHouseDesign& design = CHouseDesign::Get();
    for (const MultiComponentRecord& standing : house.multi->Records()) {
        const int above = standing.offset.z - piece.offset.z;
        // With a span of 20, a piece at z 7 meets standing pieces from z 7 to 26, and roofs from z
        // 4. `lift` plays no part in this test.
        const bool overlaps = standing.offset.XY() == piece.offset.XY() && above < span &&
                              above >= (IsRoofPiece(standing.graphic) ? -kRoofOverlap : 0);
        if (overlaps && Replaces(piece.graphic, standing.graphic))
            design.RemovePiece(house.GetSerial(), standing);
    }
    design.AddPiece(house.GetSerial(), {piece.graphic, piece.hue, piece.offset + TilePos{0, 0, lift}});
}

void ApplyLocalErase(const CItem& house, const MultiComponentRecord& piece)
{
    CHouseDesign& design = CHouseDesign::Get();
    design.RemovePiece(house.GetSerial(), piece);

    const int level = design.GetLevel();
    const auto& area = design.Area();
    // Steps in this row are erased one at a time, without a search for a staircase.
    const bool isFrontStep = level <= 1 && area && piece.offset.y == area->max.y;
    if (!isFrontStep)
        ClearStaircase(house, piece.offset, design.Lists().ClassifyStairPiece(piece.graphic));
    if (level == 1 && !IsTallPiece(piece.graphic) && !IsRoofPiece(piece.graphic))
        AddBareFloor(house, piece.offset);
}
