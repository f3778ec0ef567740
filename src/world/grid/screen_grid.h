// The 64 x 64 cells around the view centre. Each holds the objects of one tile, in the order in which they are drawn.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"
#include "world/grid/drawable.h"

#include <array>
#include <vector>

/// The grid owns its land tiles and nothing else.
struct ScreenGrid : Singleton<ScreenGrid> {
    ~ScreenGrid();

    CDrawable*& Head(GridCell cell) { return heads[cell.x * kGridSize + cell.y]; }

    std::array<CDrawable*, kGridSize * kGridSize> heads{};
    TilePoint baseTile{-2 * kGridSize, -2 * kGridSize}; ///< The north-west corner of the window that the cells cover.
    GridCell startCell;                                 ///< The cell of that tile.
};

/// One cell's objects from first drawn to last drawn, for a loop that adds and removes none.
class CellObjects {
public:
    struct Iterator {
        CDrawable* object;

        CDrawable& operator*() const { return *object; }
        void operator++() { object = object->NextInCell(); }
        bool operator==(const Iterator&) const = default;
    };

    explicit CellObjects(GridCell cell) : head_(ScreenGrid::Get().Head(cell)) {}
    explicit CellObjects(TilePoint tile) : CellObjects(CellOfTile(tile)) {}
    Iterator begin() const { return {head_}; }
    Iterator end() const { return {nullptr}; }

private:
    CDrawable* head_;
};

/// The part of the window that a program can show, as limits on a cell's offset (dx, dy) from the start cell.
struct CellOrderShape {
    int halfWidth; ///< |dx - dy| stays below this.
    int firstRow;  ///< The smallest dx + dy.
    int lastRow;   ///< The largest dx + dy.
};

/// Offsets from `ScreenGrid::startCell`, back to front and left to right. Drawing walks it forwards, picking backwards.
std::vector<CellOffset> BuildCellOrder(CellOrderShape shape);

/// Follows the view centre, purging the rows and columns that left the window.
void ScrollScreenGrid(TilePoint center);
/// Takes land and server objects out of the cell and releases those that agree. Statics and the player stay.
void PurgeScreenGridCell(GridCell cell);
void PurgeScreenGrid();

/// The last object drawn in the cell, or null. A multi's roof wins over a surface that is drawn just after it.
CDrawable* GetTopObjectInCell(GridCell cell);
/// Every placed object but the draw slices, which come and go with their owners. For loops that change the grid.
std::vector<CDrawable*> ListGridObjects();
