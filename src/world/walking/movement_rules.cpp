/*
 * Decides whether the player can enter a neighbouring tile and at what height. The objects of a
 * tile are reduced to `SurfaceEntry` records, which say what blocks and what carries in the
 * player's movement mode. The tile being left yields a height range, the tile being entered yields
 * candidate floors, and `FindLanding` matches the two. `CanStepTo` tests one tile, `CanStepFrom`
 * adds the corner rule for diagonals, and `ResolveStep` starts from the queued position and tries
 * the sides of a barred diagonal.
 */
#include "world/walking/movement_rules.h"

#include "data/mob_types.h"
#include "data/tile_data.h"
#include "seam/program_traits.h"
#include "world/grid/screen_grid.h"
#include "world/housing/house_design.h"
#include "world/map/land_tile.h"
#include "world/map/map_state.h"
#include "world/objects/bodies.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"

#include <tuple>

namespace {

constexpr int kLowestZ = -128;
constexpr int kSkyZ = 128;
constexpr int kHeadroom = 16;
constexpr int kStepUpHeight = 2;
constexpr std::size_t kMaxSurfaces = 256;

constexpr GraphicId kSwimmingMount = 16051;
/// In a mobile's flags: it neither blocks others nor is blocked by them.
constexpr std::uint8_t kIgnoresMobilesFlag = 0x10;

constexpr IdRange kVoidLand[] = {{2}, {430, 437}, {475}};
constexpr IdRange kOpenToGhosts[] = {{1682}, {1781, 1782}, {2118}, {2163}};
constexpr IdRange kPassableItems[] = {{14662, 14692}, {130}};

enum class MovementMode { Normal, Ghost, Swimming };

// One obstacle or floor of a tile. An entry with all three flags false has no effect, so
// `CollectSurfaces` leaves it out.
struct SurfaceEntry {
    bool blocks = false;    ///< From `z` to `top`.
    bool isSurface = false; ///< Can be stood on by someone who reaches its top.
    bool climbable = false; ///< Can be stood on by someone who reaches its base.
    int z = 0;
    int top = 0;
    int height = 0;
    // Set for land only, whose height at the crossed edge depends on the direction. It points at
    // the grid's own tile, so entries must not be kept beyond the test.
    const CDrawable* land = nullptr;
};

MovementMode GetMovementMode(const CMobile& player)
{
    const bool stepsAsStaff = player.graphic == kStaffBody ||
                              (ProgramTraits::Get().humansStepAsStaff && CMobTypeTable::IsHuman(player.graphic));
    // Comes before the mount test, so a dead or staff player on the swimming mount still gets the
    // ghost rules.
    if (player.IsDead() || stepsAsStaff)
        return MovementMode::Ghost;
    const CItem* mount = player.GetEquipment(kLayerMount);
    return mount != nullptr && mount->graphic == kSwimmingMount ? MovementMode::Swimming : MovementMode::Normal;
}

SurfaceEntry DescribeLand(const CLandTile& land, MovementMode mode)
{
    if (IsInRanges(land.graphic, kVoidLand))
        return {};
    const LandTileData& data = GetLandTileData(land.graphic);
    const bool carries = mode == MovementMode::Swimming ? data.Has(TileFlag::Wet) : !data.Has(TileFlag::Impassable);
    // Land blocks even where it cannot be stood on, so it also acts as a ceiling for floors
    // beneath it.
    return {true, carries, carries, land.GetMinZ(), land.GetStandZ(), land.GetStandZ() - land.GetMinZ(), &land};
}

bool LetsThrough(const CTileObject& object, MovementMode mode)
{
    if (object.IsDynamic() && IsInRanges(object.graphic, kPassableItems))
        return true;
    // Lifts the blocking only: `DescribeObject` still lets the same object serve as a floor if its
    // flags allow.
    return mode == MovementMode::Ghost && (IsInRanges(object.graphic, kOpenToGhosts) || object.IsMovable() ||
                                           TileFlags{object.GetTileFlags()}.Has(TileFlag::Door));
}

SurfaceEntry DescribeObject(const CTileObject& object, MovementMode mode)
{
    const TileFlags flags{object.GetTileFlags()};
    SurfaceEntry entry{.z = object.z, .top = object.GetStandZ(), .height = object.GetHeight()};
    if (mode == MovementMode::Swimming) {
        // `blocks` stays false, so for a swimmer objects count only as wet floors, and land and
        // sky alone limit the gaps.
        entry.isSurface = entry.climbable = flags.Has(TileFlag::Wet);
        return entry;
    }
    const bool impassable = flags.Has(TileFlag::Impassable);
    entry.blocks = (impassable || flags.Has(TileFlag::Surface)) && !LetsThrough(object, mode);
    entry.isSurface = !impassable && flags.Has(TileFlag::Surface);
    entry.climbable = !impassable && flags.Has(TileFlag::Stairs);
    return entry;
}

/// A player with full stamina shoves others aside.
bool AreMobilesInTheWay(MovementMode mode)
{
    const CMobile& player = GetPlayer();
    return MapState::Get().facet == 0 && mode == MovementMode::Normal && (player.flags & kIgnoresMobilesFlag) == 0 &&
           player.stamina.current != player.stamina.maximum;
}

std::vector<SurfaceEntry> CollectSurfaces(Point tile, MovementMode mode)
{
    std::vector<SurfaceEntry> entries;
    const auto add = [&](const SurfaceEntry& entry) {
        // Entries beyond the cap are dropped silently. Mobiles are added last, so they are the
        // first to be lost on a crowded tile.
        if ((entry.blocks || entry.isSurface || entry.climbable) && entries.size() < kMaxSurfaces)
            entries.push_back(entry);
    };

    for (const CDrawable& object : CellObjects(TilePoint{tile.x, tile.y})) {
        if (object.IsLand())
            add(DescribeLand(static_cast<const CLandTile&>(object), mode));
        else if (object.HasTileData() && !object.IsMobile())
            add(DescribeObject(static_cast<const CTileObject&>(object), mode));
    }
    if (!AreMobilesInTheWay(mode))
        return entries;
    // A mobile may sort in another cell than its tile's, so they are taken from their own list.
    for (const CMobile& mobile : WorldObjects::Get().mobiles) {
        // Only `blocks` is set, so a mobile fills 16 units above its feet but never serves as a
        // floor.
        if (Point{mobile.x, mobile.y} == tile && !mobile.IsPlayer() && mobile.GetParent() == nullptr &&
            !mobile.IsDead() && (mobile.flags & kIgnoresMobilesFlag) == 0)
            add({.blocks = true, .z = mobile.z, .top = mobile.z + kHeadroom, .height = kHeadroom});
    }
    return entries;
}

/// The heights that the tile being left offers.
struct StartZRange {
    int stand = kLowestZ;
    int reach = 0;
};

StartZRange GetStartZRange(TilePos from, int direction, MovementMode mode)
{
    StartZRange range{.reach = from.z};
    for (const SurfaceEntry& entry : CollectSurfaces({from.x, from.y}, mode)) {
        // Whatever tops out above the player's feet is not what the player stands on, so it must
        // not raise the range.
        if (entry.top > from.z)
            continue;
        if (entry.land != nullptr) {
            // Sloping land is judged at the side being crossed, which may lie higher than the
            // player's own z and then raises both ends.
            const int edge = entry.land->GetEdgeZ(direction);
            range = {std::max(range.stand, edge), std::max(range.reach, edge)};
            continue;
        }
        if (entry.blocks)
            range.stand = std::max(range.stand, entry.top);
        // Must follow the blocking test, because it undoes that rise for the step underfoot. With
        // z 5, top 10, height 5 and the player at 10, a blocking stair first lifts `stand` to 10;
        // then `stand` drops to 5 and `reach` grows to 15, or 17 with the step-up height.
        if (entry.climbable && entry.top == from.z)
            range = {std::min(range.stand, entry.z), std::max(range.reach, from.z + entry.height)};
    }
    range.reach += kStepUpHeight;
    return range;
}

/// Looks below each obstacle for a gap to stand in, and takes the floor nearest to `z`.
std::optional<int> FindLanding(std::vector<SurfaceEntry> entries, StartZRange start, int z)
{
    // Ascending order lets `highestTop` hold the top of everything solid met before the current
    // ceiling.
    std::ranges::stable_sort(entries, {}, [](const SurfaceEntry& entry) { return std::tuple(entry.z, entry.height); });
    // The sky closes the topmost gap. Without it, floors with no obstacle overhead would never be
    // examined.
    entries.push_back({.blocks = true, .z = kSkyZ, .top = kSkyZ});

    // A flag rather than an optional: clang-tidy's check of optional accesses does not finish on these loops otherwise.
    bool landed = false;
    int landing = 0;
    int highestTop = kLowestZ;
    for (std::size_t above = 0; above < entries.size(); ++above) {
        const SurfaceEntry& ceiling = entries[above];
        if (!ceiling.blocks)
            continue;
        // The gap must also clear `start.stand`, since the body passes through it at that height.
        // With land at 0, a roof from 20 to 22, `stand` 0 and `reach` 2, the gap under the roof is
        // 20, so the land is accepted; the roof's top is out of reach.
        const bool leavesGap = ceiling.z - std::max(start.stand, highestTop) >= kHeadroom;
        // Tests before it decrements, so the unsigned index does not wrap and a ceiling is never
        // taken as its own floor.
        for (std::size_t below = above; leavesGap && below-- > 0;) {
            const SurfaceEntry& floor = entries[below];
            const bool reached =
                (floor.isSurface && floor.top <= start.reach) || (floor.climbable && floor.z <= start.reach);
            // A floor below `highestTop` is buried in something solid, even if the gap above is
            // tall enough.
            const bool fits = floor.top >= highestTop && ceiling.z - floor.top >= kHeadroom;
            if (reached && fits && (!landed || std::abs(z - floor.top) < std::abs(z - landing))) {
                landed = true;
                landing = floor.top;
            }
        }
        // Raised only after the gap below was searched; from here on this obstacle is the bottom
        // of the next gap.
        highestTop = std::max(highestTop, ceiling.top);
    }
    if (landed && landing == kLowestZ && ProgramTraits::Get().refusesLowestLanding)
        return std::nullopt;
    return landed ? std::optional(landing) : std::nullopt;
}

std::optional<int> CanEnterNeighbour(TilePos from, int direction)
{
    return CanStepTo(StepFrom(from, direction), direction);
}

} // namespace

std::optional<int> CanStepTo(TilePos to, int direction)
{
    // While a house is being designed, every step succeeds and keeps its height.
    if (CHouseDesign::Get().IsActive())
        return to.z;
    const MovementMode mode = GetMovementMode(GetPlayer());
    const StartZRange start = GetStartZRange(StepFrom(to, OppositeDirection(direction)), direction, mode);
    // The preferred height is at least `start.stand`, so between several floors the one nearest
    // the exit height wins.
    return FindLanding(CollectSurfaces({to.x, to.y}, mode), start, std::max(to.z, start.stand));
}

std::optional<int> CanStepFrom(TilePos from, int direction)
{
    const std::optional<int> z = CanEnterNeighbour(from, direction);
    if (!z || !IsDiagonal(direction))
        return z;
    // Only whether the sides can be entered matters here; the heights found there are discarded.
    const bool sidesFree =
        CanEnterNeighbour(from, TurnDirection(direction, -1)) && CanEnterNeighbour(from, TurnDirection(direction, 1));
    return sidesFree ? z : std::nullopt;
}

ResolvedStep ResolveStep(int direction)
{
    // The grid keeps the tiles across the facet's edge under unwrapped coordinates, so these are not wrapped either.
    const TilePos from = GetQueuedPosition();
    const std::optional<int> z = CanStepFrom(from, direction);
    if (z || !IsDiagonal(direction))
        return {direction, z};
    // The sides are straight directions, so they need no corner test of their own. The order
    // decides which one wins when both are free.
    for (const int side : {TurnDirection(direction, 1), TurnDirection(direction, -1)}) {
        if (const std::optional<int> sideZ = CanEnterNeighbour(from, side))
            return {side, sideZ};
    }
    return {direction, std::nullopt};
}
