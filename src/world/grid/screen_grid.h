// The 64 x 64 cells around the view centre. Each holds the objects of one tile, in the order in which they are drawn.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"
#include "world/grid/drawable.h"

#include <array>
#include <vector>

constexpr int kGridSize = 64;

/// The cell of a tile. Tiles that lie 64 apart share one.
constexpr Point CellOfTile(Point tile)
{
    return {tile.x & (kGridSize - 1), tile.y & (kGridSize - 1)};
}

/// The grid owns its land tiles and nothing else.
struct ScreenGrid : Singleton<ScreenGrid> {
    ~ScreenGrid();

    /// Takes a cell or a tile.
    CDrawable*& Head(Point tile)
    {
        const Point cell = CellOfTile(tile);
        return heads[cell.x * kGridSize + cell.y];
    }

    std::array<CDrawable*, kGridSize * kGridSize> heads{};
    Point baseTile{-2 * kGridSize, -2 * kGridSize}; ///< The north-west corner of the window that the cells cover.
    Point startCell;                                ///< The cell of that tile.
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

    explicit CellObjects(Point tile) : head_(ScreenGrid::Get().Head(tile)) {}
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
std::vector<Point> BuildCellOrder(CellOrderShape shape);

/// Follows the view centre, purging the rows and columns that left the window.
void ScrollScreenGrid();
/// Takes land and server objects out of the cell and releases those that agree. Statics and the player stay.
void PurgeScreenGridCell(int cellX, int cellY);
void PurgeScreenGrid();

/// The last object drawn in the cell, or null. A multi's roof wins over a surface that is drawn just after it.
CDrawable* GetTopObjectInCell(int cellX, int cellY);
/// Every placed object but the draw slices, which come and go with their owners. For loops that change the grid.
std::vector<CDrawable*> ListGridObjects();

/// After the art of a land tile changed.
void InvalidateLandTilesById(GraphicId id);
/// After the art of a static changed.
void RefreshObjectsByGraphic(GraphicId id);
