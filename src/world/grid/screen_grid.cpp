/*
 * Slides a window of cells over the map and empties those whose tiles leave it. Scrolling purges
 * columns and rows cell by cell, and stores the new base tile last. Loops that change the grid
 * work on a copied list, because removal clears the links that they would follow.
 */
#include "world/grid/screen_grid.h"

#include "data/tile_data.h"
#include "seam/world_presenter_2d.h"

namespace {

CDrawable* FindDynamicInCell(GridCell cell)
{
    for (CDrawable& object : CellObjects(cell)) {
        if (object.IsDynamic())
            return &object;
    }
    return nullptr;
}

/// The tiles' columns and rows, whose cells lie round the grid's edges.
void PurgeTiles(Rect tiles)
{
    for (int x = tiles.left; x < tiles.right; ++x) {
        for (int y = tiles.top; y < tiles.bottom; ++y)
            PurgeScreenGridCell(CellOfTile({x, y}));
    }
}

} // namespace

ScreenGrid::~ScreenGrid()
{
    for (CDrawable* object : ListGridObjects()) {
        // An effect belongs to the presenter, which outlives the grid.
        object->RemoveFromGrid();
        if (object->IsLand())
            object->Release();
    }
}

std::vector<CellOffset> BuildCellOrder(CellOrderShape shape)
{
    std::vector<CellOffset> order;
    // Cells with the same dx + dy form one row. In row 2 with a half width of 2 only (1, 1)
    // passes, since (0, 2) and (2, 0) differ by 2.
    for (int row = shape.firstRow; row <= shape.lastRow; ++row) {
        for (int dx = 0; dx < kGridSize; ++dx) {
            const int dy = row - dx;
            if (dy >= 0 && dy < kGridSize && std::abs(dx - dy) < shape.halfWidth)
                order.push_back({dx, dy});
        }
    }
    return order;
}

void ScrollScreenGrid(TilePoint center)
{
    ScreenGrid& grid = ScreenGrid::Get();
    const TilePoint from = grid.baseTile;
    const TilePoint to{center.x - kGridSize / 2, center.y - kGridSize / 2};

    if (std::abs(to.x - from.x) >= kGridSize || std::abs(to.y - from.y) >= kGridSize) {
        PurgeScreenGrid();
    } else {
        // Going from x 100 to 103 purges columns 100 to 102. Going back purges the same cells,
        // which by then hold columns 164 to 166.
        PurgeTiles({std::min(from.x, to.x), 0, std::max(from.x, to.x), kGridSize});
        PurgeTiles({0, std::min(from.y, to.y), kGridSize, std::max(from.y, to.y)});
    }
    grid.baseTile = to;
    grid.startCell = CellOfTile(to);
}

void PurgeScreenGridCell(GridCell cell)
{
    // Releasing one object can take others out of the cell, so each search starts at the head.
    CDrawable* player = nullptr;
    // Each object must leave the cell before the next search, or it would be found again. For the
    // same reason the player is put back only after the loop.
    while (CDrawable* object = FindDynamicInCell(cell)) {
        object->RemoveFromGrid();
        if (object->IsPlayer())
            player = object;
        else if (object->DeleteOnGridPurge())
            object->Release();
    }
    if (player != nullptr) {
        InvalidateWorldView();
        player->AddToGrid();
    }
}

void PurgeScreenGrid()
{
    PurgeTiles({0, 0, kGridSize, kGridSize});
}

CDrawable* GetTopObjectInCell(GridCell cell)
{
    CDrawable* top = nullptr;
    for (CDrawable& object : CellObjects(cell))
        top = &object;
    // An empty cell gives null, and a lone object has nothing below it that could win.
    CDrawable* below = top != nullptr ? top->PrevInCell() : nullptr;
    const bool roofWins = below != nullptr && below->IsMultiComponent() &&
                          TileFlags{below->GetTileFlags()}.Has(TileFlag::Roof) &&
                          TileFlags{top->GetTileFlags()}.Has(TileFlag::Surface);
    return roofWins ? below : top;
}

std::vector<CDrawable*> ListGridObjects()
{
    std::vector<CDrawable*> objects;
    for (CDrawable* head : ScreenGrid::Get().heads) {
        for (CDrawable* object = head; object != nullptr; object = object->NextInCell()) {
            if (!object->IsDrawSlice())
                objects.push_back(object);
        }
    }
    return objects;
}
