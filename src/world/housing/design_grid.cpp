/*
 * Judges whether each piece of a house design is held up. `Recompute` sorts the pieces into cells
 * by level and tile, then works upwards, since a level's support comes from the objects already
 * judged below it. Within a level, support is seeded, spread along floors and roofs and turned
 * into verdicts, and only then are objects tested against the floors. `IsLegal` and `IsTileLegal`
 * just read the results, so they hold for the pieces last passed to `Recompute`.
 */
#include "world/housing/design_grid.h"

#include "base/report.h"
#include "data/journal.h"
#include "seam/program_traits.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/piece_kinds.h"

#include <utility>

namespace {

// Counts the tiles after the starting one, including the support that ends the run.
constexpr int kLongestSpan = 18;
constexpr IdRange kTeleporters{6173, 6184};
constexpr int kStraightDirections[] = {kSouth, kEast, kWest, kNorth};

} // namespace

void ShowDesignMessage(std::string_view text)
{
    ShowSystemMessage(ProgramTraits::Get().designMessageHue, kDesignFont, text);
}

CHouseDesignGrid::CHouseDesignGrid(TileBounds area, int levelCount, const SuppInfo& suppInfo)
    : suppInfo_(suppInfo), origin_(area.min), size_{area.Width(), area.Height()}, levelCount_(levelCount)
{
    // Without levels there are no cells: every lookup gives null, and `IsLegal` answers false
    // without a message.
    if (size_.width > kMaxSide || size_.height > kMaxSide)
        levelCount_ = 0;
    cells_.resize(static_cast<std::size_t>(levelCount_) * size_.width * size_.height);
}

const CHouseDesignGrid::DesignCell* CHouseDesignGrid::Find(TilePos at) const
{
    if (!Rect::At({}, size_).Contains({at.x, at.y}) || at.z < 0 || at.z >= levelCount_)
        return nullptr;
    // Cells run by level, then column, then row. In a grid 8 wide and 10 high, (2, 3) on level 1
    // is (1 * 8 + 2) * 10 + 3 = 103.
    return &cells_[(at.z * size_.width + at.x) * size_.height + at.y];
}

CHouseDesignGrid::DesignCell* CHouseDesignGrid::Find(TilePos at)
{
    return const_cast<DesignCell*>(std::as_const(*this).Find(at));
}

TilePos CHouseDesignGrid::ToGrid(GraphicId graphic, TilePos offset) const
{
    // Grid levels count from 0. The roof's sink is added back first, so that a roof is filed under
    // the storey it belongs to and not the one its lowered height falls in.
    return {offset.x - origin_.x, offset.y - origin_.y, LevelAtHeight(offset.z + GetRoofSink(graphic)) - 1};
}

std::vector<TilePos> CHouseDesignGrid::CellsOfLevel(int level) const
{
    std::vector<TilePos> cells;
    for (int x = 0; x < size_.width; ++x) {
        for (int y = 0; y < size_.height; ++y)
            cells.push_back({x, y, level});
    }
    return cells;
}

void CHouseDesignGrid::Recompute(const std::vector<MultiComponentRecord>& pieces)
{
    std::ranges::fill(cells_, DesignCell());
    for (const MultiComponentRecord& piece : pieces)
        AddTile(piece);

    // The order of the passes matters: every cell is seeded before support spreads, and every
    // floor is judged before an object looks at its neighbours' floors.
    for (int level = 0; level < levelCount_; ++level) {
        const std::vector<TilePos> cells = CellsOfLevel(level);
        for (const TilePos at : cells)
            Seed(at);
        // Level 0 needs no spreading, as all its cells are seeded. Higher up, a run carried in one
        // round can be the start of another, so the rounds go on until one extends nothing.
        for (bool extended = level > 0; extended;) {
            extended = false;
            for (const TilePos at : cells)
                extended |= Propagate(at);
        }
        for (const TilePos at : cells)
            JudgeSpans(at);
        for (const TilePos at : cells) {
            if (MayHoldObject(at) && RestsOnFloor(at))
                Find(at)->objectCarried = Carried::Directly;
        }
        // Only neighbours that are carried directly count here, so support passes to one adjoining
        // object and no further, whatever order the cells are visited in.
        for (const TilePos at : cells) {
            if (MayHoldObject(at) && Find(at)->objectCarried == Carried::No && JoinsCarriedNeighbour(at))
                Find(at)->objectCarried = Carried::ByNeighbour;
        }
    }
}

// A cell has room for one floor, one roof and one object; a later piece of the same sort
// overwrites the earlier. Pieces outside the grid are left out.
void CHouseDesignGrid::AddTile(const MultiComponentRecord& piece)
{
    const TilePos at = ToGrid(piece.graphic, piece.offset);
    DesignCell* cell = Find(at);
    if (cell == nullptr)
        return;
    if (!IsFloorLike(piece.graphic)) {
        (IsRoofPiece(piece.graphic) ? cell->roof.tile : cell->object) = piece.graphic;
        return;
    }
    cell->floor.tile = piece.graphic;
    if (kTeleporters.Contains(piece.graphic) || IsTallPiece(piece.graphic))
        cell->noObject = true;
    // A tall floor piece reaches into the storey above, where its tile can then hold neither an
    // object nor a legal floor.
    if (DesignCell* above = Find({at.x, at.y, at.z + 1}); above != nullptr && IsTallPiece(piece.graphic))
        above->noObject = above->raisedFloorBelow = true;
}

void CHouseDesignGrid::Seed(TilePos at)
{
    DesignCell& cell = *Find(at);
    const DesignCell* below = Find({at.x, at.y, at.z - 1});
    // The ground level is always seeded. Above it, the object below must itself be carried and be
    // of a kind that carries floors.
    cell.seeded = below == nullptr ||
                  (below->objectCarried != Carried::No && suppInfo_.Has(below->object, Support::CarriesFloor));
    if (!cell.seeded || below == nullptr)
        return;

    // A wall stands on the edge of its tile, so it also carries the tile across that edge.
    const bool carriesEast = Find(StepFrom(at, kEast)) != nullptr && suppInfo_.Has(below->object, Support::RestsEast);
    // East is preferred when both flags are set. On the grid's last column there is no eastern
    // tile, so the southern one is tried instead.
    if (carriesEast || suppInfo_.Has(below->object, Support::RestsSouth)) {
        MarkCarrier(at, carriesEast ? kEast : kSouth, &DesignCell::floor);
        MarkCarrier(at, carriesEast ? kEast : kSouth, &DesignCell::roof);
    }
    // A seeded floor supports its four straight neighbours, a seeded roof all eight.
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        if (cell.floor.tile != 0 && !IsDiagonal(direction))
            MarkCarrier(at, direction, &DesignCell::floor);
        if (cell.roof.tile != 0)
            MarkCarrier(at, direction, &DesignCell::roof);
    }
}

// `span` picks the floor or the roof of the neighbouring cell. A neighbour beyond the grid is
// skipped, and an empty one may be marked without harm, since the verdicts also ask for a tile.
void CHouseDesignGrid::MarkCarrier(TilePos at, int direction, Span DesignCell::*span)
{
    if (DesignCell* neighbour = Find(StepFrom(at, direction)))
        (neighbour->*span).carrier = true;
}

bool CHouseDesignGrid::Propagate(TilePos at)
{
    DesignCell& cell = *Find(at);
    const bool floorCarried = cell.floor.tile != 0 && (cell.seeded || cell.floor.carrier);
    const bool roofCarried = cell.roof.tile != 0 && (floorCarried || cell.roof.carrier);
    if (cell.visited || (!floorCarried && !roofCarried))
        return false;
    // Each cell extends its spans once. `ExtendTowards` also returns true for tiles that were
    // already carried, so without this mark the rounds in `Recompute` would not end.
    cell.visited = true;
    // Both results are worked out before they are joined; a plain || would skip the roof whenever
    // the floor was extended.
    const bool floorExtended = floorCarried && Extend(at, &DesignCell::floor);
    const bool roofExtended = roofCarried && Extend(at, &DesignCell::roof);
    return floorExtended || roofExtended;
}

bool CHouseDesignGrid::Extend(TilePos from, Span DesignCell::*span)
{
    bool extended = false;
    for (const int direction : kStraightDirections)
        extended |= ExtendTowards(from, direction, span);
    return extended;
}

/// An unbroken run of tiles between two supports is carried.
bool CHouseDesignGrid::ExtendTowards(TilePos from, int direction, Span DesignCell::*span)
{
    std::vector<Span*> run;
    // Starting at x 2 with floors at 3, 4 and 5, of which only 5 is supported, all three become
    // carriers. A gap at 4, or no support within the longest span, leaves them unchanged.
    for (TilePos at = StepFrom(from, direction); run.size() < kLongestSpan; at = StepFrom(at, direction)) {
        DesignCell* cell = Find(at);
        if (cell == nullptr || (cell->*span).tile == 0)
            return false;
        run.push_back(&(cell->*span));
        if (cell->seeded || run.back()->carrier) {
            for (Span* part : run)
                part->carrier = true;
            return true;
        }
    }
    return false;
}

void CHouseDesignGrid::JudgeSpans(TilePos at)
{
    DesignCell& cell = *Find(at);
    // A tall floor piece on the top level has no storey to lead to. The first row and column never
    // hold a legal floor.
    const bool leadsNowhere = at.z == levelCount_ - 1 && IsTallPiece(cell.floor.tile);
    const bool mayHoldFloor = at.x > 0 && at.y > 0 && !cell.raisedFloorBelow && !leadsNowhere;
    cell.floor.legal = cell.floor.tile != 0 && mayHoldFloor && (cell.seeded || cell.floor.carrier);
    // Uses the floor's verdict, which must therefore be set first.
    cell.roof.legal = cell.roof.tile != 0 && (cell.seeded || cell.roof.carrier || cell.floor.legal);
}

bool CHouseDesignGrid::MayHoldObject(TilePos at) const
{
    const DesignCell& cell = *Find(at);
    // Away from the border nothing more is asked. In the corner at (0, 0) all three conditions
    // apply, so the object needs all three flags.
    const auto meets = [&](bool onBorder, Support needed) { return !onBorder || suppInfo_.Has(cell.object, needed); };
    return cell.object != 0 && !cell.noObject && meets(at.x == 0, Support::RestsEast) &&
           meets(at.y == 0, Support::RestsSouth) && meets(at.x == 0 && at.y == 0, Support::RestsSouthEast);
}

bool CHouseDesignGrid::RestsOnFloor(TilePos at) const
{
    const DesignCell& cell = *Find(at);
    const auto restsOn = [&](Support flag, int direction) {
        const DesignCell* neighbour = Find(StepFrom(at, direction));
        return neighbour != nullptr && neighbour->floor.legal && suppInfo_.Has(cell.object, flag);
    };
    // An object that cannot stand alone fails here even on a legal floor, and depends on
    // `JoinsCarriedNeighbour`. The others may also rest on a legal floor to the south, east or
    // south-east, if they have the matching flag.
    return suppInfo_.Has(cell.object, Support::StandsAlone) &&
           (cell.seeded || cell.floor.legal || restsOn(Support::RestsSouth, kSouth) ||
            restsOn(Support::RestsEast, kEast) || restsOn(Support::RestsSouthEast, kSouthEast));
}

bool CHouseDesignGrid::JoinsCarriedNeighbour(TilePos at) const
{
    return std::ranges::any_of(kStraightDirections, [&](int direction) {
        const DesignCell* neighbour = Find(StepFrom(at, direction));
        return neighbour != nullptr && neighbour->objectCarried == Carried::Directly &&
               suppInfo_.Connects(Find(at)->object, neighbour->object, direction);
    });
}

bool CHouseDesignGrid::IsLegal() const
{
    const auto findFault = [](const DesignCell& cell) -> std::string_view {
        if (cell.object != 0 && cell.objectCarried == Carried::No)
            return "Illegal Object!";
        if (cell.floor.tile != 0 && !cell.floor.legal)
            return "Illegal Floor!";
        return cell.roof.tile != 0 && !cell.roof.legal ? "Illegal Roof!" : "";
    };
    // Stops at the first fault, so one message is shown however many there are.
    for (const DesignCell& cell : cells_) {
        if (const std::string_view fault = findFault(cell); !fault.empty()) {
            ShowDesignMessage(fault);
            return false;
        }
    }
    return !cells_.empty();
}

bool CHouseDesignGrid::IsTileLegal(GraphicId graphic, TilePos offset) const
{
    const DesignCell* cell = Find(ToGrid(graphic, offset));
    // What the grid does not cover is not faulted. The same goes for a graphic that its cell does
    // not hold, such as one that a later piece overwrote.
    if (cell == nullptr || graphic == 0)
        return true;
    if (graphic == cell->floor.tile)
        return cell->floor.legal;
    if (graphic == cell->roof.tile) {
        ReportTrace("It's a roof tile\n");
        return cell->roof.legal;
    }
    return graphic != cell->object || cell->objectCarried != Carried::No;
}
