/*
 * Answers whether a piece, a whole staircase or a stair piece may be placed at an offset, by
 * reading the current design and the house's pieces. Each test refuses when there is no build
 * area, and the steps after that rely on the house being there. The area's front row, at its
 * largest y, is closed to ordinary pieces and staircases and is the only row open to stair pieces.
 */
#include "world/housing/design_rules.h"

#include "world/housing/house_design.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

namespace {

bool HasRoomFor(const CHouseDesign& design, int components)
{
    return design.ComponentCount() + components <= design.ComputeMaxComponents();
}

/// The north and west borders have no floor, so a piece there must rest on the one beside it.
bool SuitsBorder(const CHouseDesign& design, const TileBounds& area, GraphicId graphic, TilePoint offset)
{
    const bool west = offset.x == area.min.x;
    const bool north = offset.y == area.min.y;
    if (!west && !north)
        return true;
    // A west tile needs a piece that rests on its east neighbour, a north tile one that rests on
    // its south neighbour. The corner is both and has a flag of its own.
    const Support alongSide = west ? Support::RestsEast : Support::RestsSouth;
    return design.Supports().Has(graphic, west && north ? Support::RestsSouthEast : alongSide);
}

/// What a tile holds at the player's height.
struct Occupants {
    std::optional<GraphicId> tall;
    std::optional<GraphicId> low;
    bool stairs = false;
};

// The height must match the player's exactly. If a tile holds several tall or several low pieces,
// the last one is kept. The caller must have checked that there is a house.
Occupants FindOccupants(const CHouseDesign& design, TilePoint tile)
{
    const CItem& house = *design.House();
    Occupants occupants;
    for (const auto& [object, offset] : house.multi->Pieces()) {
        if (offset != TilePos{tile.x, tile.y, GetPlayer().z - house.z})
            continue;
        const GraphicId graphic = object->graphic;
        occupants.stairs |= design.Lists().ClassifyStairPiece(graphic).has_value();
        (IsTallPiece(graphic) || IsRoofPiece(graphic) ? occupants.tall : occupants.low) = graphic;
    }
    return occupants;
}

/// Null while there is no house or no area to build in.
const TileBounds* GetBuildArea(const CHouseDesign& design)
{
    const std::optional<TileBounds>& area = design.Area();
    return design.House() != nullptr && area ? &*area : nullptr;
}

} // namespace

bool CanPlacePiece(GraphicId graphic, TilePoint offset)
{
    const CHouseDesign& design = CHouseDesign::Get();
    const TileBounds* area = GetBuildArea(design);
    if (area == nullptr || !area->Contains(offset) || offset.y == area->max.y)
        return false;
    const Occupants occupants = FindOccupants(design, offset);
    if (occupants.stairs)
        return false;

    // A piece that takes the place of its like leaves the counts as they are.
    const bool fixture = design.Lists().IsFixture(graphic);
    // Alike means that both or neither are floor-like, and both or neither are fixtures. So a door
    // in place of a plain wall must still pass the fixture limit.
    const auto isLike = [&](std::optional<GraphicId> other) {
        return other && IsFloorLike(*other) == IsFloorLike(graphic) && design.Lists().IsFixture(*other) == fixture;
    };
    // Swapping a low piece for its like skips both the limit and the border test.
    if (isLike(occupants.low))
        return true;
    // Swapping a tall piece for its like skips only the limit; the border test below still
    // applies.
    const bool replaces = !IsFloorLike(graphic) && isLike(occupants.tall);
    const bool withinLimit = fixture ? design.FixtureCount() < design.GetMaxFixtures() : HasRoomFor(design, 1);
    return (replaces || withinLimit) && SuitsBorder(design, *area, graphic, offset);
}

bool CanPlaceStaircase(int multiId, TilePoint offset)
{
    const CHouseDesign& design = CHouseDesign::Get();
    const std::vector<MultiFileRecord> records = GetMultiFileRecords(multiId);
    const TileBounds* area = GetBuildArea(design);
    if (area == nullptr || design.GetLevel() >= design.GetFloorCount() || records.empty() ||
        !HasRoomFor(design, static_cast<int>(records.size())))
        return false;

    // Leaves out the west column, the north row and the front row: an area from (-3, -3) to (3, 4)
    // leaves (-2, -2) to (3, 3).
    const TileBounds floor{area->min + TilePoint{1, 1}, area->max - TilePoint{0, 1}};
    const TileBounds box = GetMultiBounds(records).Moved(offset);
    if (!floor.Contains(box.min) || !floor.Contains(box.max))
        return false;

    // The heights run through this level and the next, so tall pieces on either one block the
    // staircase. The whole box counts, even tiles in it that hold no stair.
    const int low = GetLevelBand(design.GetLevel()).low;
    const int high = GetLevelBand(design.GetLevel() + 1).high;
    return std::ranges::none_of(design.House()->multi->Pieces(), [&](const MultiPiece& piece) {
        return IsTallPiece(piece.object->graphic) && box.Contains(piece.offset.XY()) && piece.offset.z >= low &&
               piece.offset.z <= high;
    });
}

// The west end of the row is left out. Pieces that already stand on the tile are not looked at.
bool CanPlaceStairPiece(TilePoint offset)
{
    const CHouseDesign& design = CHouseDesign::Get();
    const TileBounds* area = GetBuildArea(design);
    return area != nullptr && offset.x > area->min.x && offset.x <= area->max.x && offset.y == area->max.y &&
           design.GetLevel() <= 1 && HasRoomFor(design, 1);
}
