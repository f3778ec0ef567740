/*
 * Picks the piece of border that a tile shows from its own graphic and those of its eight
 * neighbours. The neighbours become a bit mask, a table turns the mask into a piece, and
 * `kShownAs` turns the piece into the graphic to draw. A last step gives rock, stored borders and
 * some kept land their own result. The graphics read are those of the current season, and nothing
 * is written back, so each call works the result out anew.
 */
#include "world/map/edge_land.h"

#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/graphic_sets.h"

#include <algorithm>
#include <span>

namespace {

constexpr IdRange kEdgeLand[] = {{196, 199}, {240, 243}, {248, 251}, {349, 352}};
/// The edge land and the pieces of border that go with it.
constexpr IdRange kEdgeFamily{196, 251};
constexpr IdRange kPlainEdgeLand{196, 199};
constexpr IdRange kStoredBorders{236, 247};
constexpr IdRange kNeverBordered{1030, 1350};
constexpr IdRange kRockyLand[] = {{113, 166},   {638, 641},   {887, 890}, {1351, 1366},
                                  {1591, 1594}, {1966, 1969}, {332, 348}, {353, 372}};
constexpr IdRange kKeptLand[] = {{556, 580}, {466, 475}, {168, 171}, {310, 311}};
constexpr GraphicId kGrass = 3;

constexpr IdRange kTintedStatics[] = {
    {3230},       {3278, 3279}, {3281, 3282}, {3284, 3285}, {3287},       {3289},       {3291, 3292}, {3294, 3295},
    {3297, 3298}, {3300, 3301}, {3303, 3304}, {3321, 3322}, {3324, 3325}, {3327, 3328}, {3330, 3331}, {3477, 3479},
    {3481, 3483}, {3485, 3487}, {3489, 3490}, {3493, 3495}, {3497, 3499}, {4798, 4807}};

/// In the order of the bits of a neighbour mask.
constexpr TilePoint kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// One bit for each entry of `kNeighbours`; the border table needs an entry for each mask up to
// this one.
constexpr int kAllNeighbours = 0xFF;

/// By the mask of the neighbours that are edge land; 0 keeps the tile's own graphic.
constexpr std::uint8_t kBorderByMask[kAllNeighbours + 1] = {
    0,   216, 201, 201, 218, 201, 201, 201, 203, 203, 212, 212, 212, 212, 212, 212, //
    207, 215, 215, 215, 206, 215, 215, 215, 196, 197, 198, 199, 196, 197, 198, 199, //
    219, 203, 212, 212, 219, 212, 212, 212, 203, 203, 212, 212, 212, 212, 212, 212, //
    213, 197, 198, 199, 213, 197, 198, 199, 196, 197, 198, 199, 196, 197, 198, 199, //
    209, 214, 196, 197, 213, 198, 199, 196, 214, 214, 197, 198, 199, 196, 197, 198, //
    213, 199, 196, 197, 213, 198, 199, 196, 197, 198, 199, 196, 197, 196, 199, 196, //
    209, 214, 198, 199, 213, 196, 197, 198, 214, 214, 199, 196, 197, 198, 199, 196, //
    213, 197, 198, 199, 213, 196, 197, 198, 199, 196, 197, 198, 199, 196, 197, 198, //
    217, 216, 215, 215, 207, 215, 215, 215, 214, 214, 199, 196, 197, 198, 199, 196, //
    207, 215, 215, 215, 207, 197, 215, 215, 198, 199, 196, 197, 198, 199, 196, 197, //
    209, 214, 198, 199, 213, 196, 197, 198, 214, 214, 199, 196, 197, 198, 199, 196, //
    213, 197, 198, 199, 209, 196, 197, 198, 199, 196, 197, 198, 199, 196, 197, 198, //
    209, 214, 199, 196, 213, 197, 198, 199, 214, 214, 196, 197, 198, 199, 196, 197, //
    213, 198, 199, 196, 213, 197, 198, 199, 196, 197, 198, 199, 196, 197, 198, 199, //
    209, 214, 196, 197, 213, 198, 199, 196, 214, 214, 197, 198, 199, 196, 197, 198, //
    213, 199, 196, 197, 213, 198, 199, 196, 197, 198, 199, 196, 197, 198, 199, 0,   //
};

constexpr GraphicSubstitution kShownAs[] = {
    {196, 282},  {197, 283},  {198, 284},  {199, 285},  {200, 1474}, {201, 1474}, {203, 1473}, {206, 1472},
    {207, 1472}, {209, 1471}, {212, 1480}, {213, 1479}, {214, 1481}, {215, 1482}, {216, 1475}, {217, 1476},
    {218, 1477}, {219, 1478}, {236, 278},  {237, 279},  {238, 276},  {239, 277},  {240, 271},  {241, 268},
    {242, 269},  {243, 270},  {244, 272},  {245, 273},  {246, 274},  {247, 275},  {248, 282},  {249, 283},
    {250, 284},  {251, 285},  {349, 282},  {350, 283},  {351, 284},  {352, 285}};

// Keyed by results of `kShownAs`, not by the land's own graphic, so it applies only after that
// table.
constexpr GraphicSubstitution kShownOnRockAs[] = {{1471, 904}, {1472, 903}, {1473, 902}, {1474, 901},
                                                  {1475, 909}, {1476, 910}, {1477, 911}, {1478, 912},
                                                  {1479, 905}, {1480, 906}, {1481, 907}, {1482, 908}};
// An entry added out of order stops the build.
static_assert(std::ranges::is_sorted(kShownAs, {}, &GraphicSubstitution::from));
static_assert(std::ranges::is_sorted(kShownOnRockAs, {}, &GraphicSubstitution::from));

// A neighbour outside the map reads as graphic 1 and leaves its bit clear. With edge land only at
// {0, -1}, bit 1 gives mask 2; the table then gives 201, shown as 1474, or as 901 on rock.
int GetEdgeNeighbourMask(TilePoint tile)
{
    int mask = 0;
    for (std::size_t bit = 0; bit < std::size(kNeighbours); ++bit) {
        const TilePoint neighbour = tile + kNeighbours[bit];
        if (IsEdgeLandGraphic(GetLandGraphic(neighbour)))
            mask |= 1 << bit;
    }
    return mask;
}

GraphicId ChooseBorder(GraphicId own, int mask)
{
    // Edge land keeps its own graphic here whatever the mask, as does other land whose entry is 0.
    const GraphicId border = !IsEdgeLandGraphic(own) && kBorderByMask[mask] != 0 ? kBorderByMask[mask] : own;
    if (!kEdgeFamily.Contains(border) || kPlainEdgeLand.Contains(own))
        return border;
    // Only edge land gets here with mask 0, since the caller returns other land early: a lone 248
    // becomes grass.
    if (mask == 0)
        return kGrass;
    // Edge land on all sides leaves no border to draw, so the tile takes the first plain piece.
    return mask == kAllNeighbours ? kPlainEdgeLand.first : border;
}

/// Some kinds of land have borders of their own, or none.
GraphicId RestoreEdgeLand(GraphicId own, GraphicId shown)
{
    // Once a stored border gets here, the chosen piece is dropped: 236 is shown as 278 whatever
    // its mask.
    if (kStoredBorders.Contains(own))
        return Substitute(kShownAs, own);
    if (IsInRanges(own, kRockyLand))
        return Substitute(kShownOnRockAs, shown);
    return IsInRanges(own, kKeptLand) ? own : shown;
}

} // namespace

bool IsEdgeLandGraphic(int graphic)
{
    return IsInRanges(graphic, kEdgeLand);
}

bool IsTintedStaticGraphic(int graphic)
{
    return IsInRanges(graphic, kTintedStatics);
}

bool IsTintedStaticAt(int graphic, TilePoint tile)
{
    // The land is judged by the map's graphic, before a border is chosen, and the wider family
    // counts, pieces of border included. The part of the facet past the wrap width is left out.
    return IsTintedStaticGraphic(graphic) && tile.x < MapState::Get().wrap.width &&
           kEdgeFamily.Contains(GetLandGraphic(tile));
}

GraphicId GetBorderedLandGraphic(TilePoint tile)
{
    const GraphicId own = GetLandGraphic(tile);
    const int mask = GetEdgeNeighbourMask(tile);
    // Land that neither is edge land nor touches it needs no border.
    if ((mask == 0 && !IsEdgeLandGraphic(own)) || kNeverBordered.Contains(own))
        return own;
    const GraphicId shown = Substitute(kShownAs, ChooseBorder(own, mask));
    return shown != own ? RestoreEdgeLand(own, shown) : own;
}
