// Points, sizes and rectangles in pixels, and places on the map. A `Point` is a pixel or a distance in pixels; a tile
// on the map is a `TilePoint` (with a height, a `TilePos`), a block of tiles a `MapBlock`, and a cell of the screen
// grid a `GridCell` (a step between cells, a `CellOffset`), so that one cannot be passed for another.
#pragma once

#include <algorithm>

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

/// The right and bottom edges are not part of the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size)
    {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Point Origin() const { return {left, top}; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Overlaps(const Rect& other) const { return !Intersect(other).IsEmpty(); }
    constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    constexpr Rect Intersect(const Rect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect Union(const Rect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A tile of a facet, or a distance in tiles.
struct TilePoint {
    int x = 0;
    int y = 0;

    constexpr TilePoint operator+(TilePoint other) const { return {x + other.x, y + other.y}; }
    constexpr TilePoint operator-(TilePoint other) const { return {x - other.x, y - other.y}; }
    constexpr TilePoint operator-() const { return {-x, -y}; }
    constexpr TilePoint& operator+=(TilePoint other) { return *this = *this + other; }
    constexpr TilePoint& operator-=(TilePoint other) { return *this = *this - other; }
    constexpr bool operator==(const TilePoint&) const = default;
};

/// A square block of a facet's tiles, counted in blocks from the map's origin (world/map/map_state.h).
struct MapBlock {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const MapBlock&) const = default;
};

/// A place on a facet. On the wire x and y have 16 bits and z is a signed byte.
struct TilePos {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr TilePos operator+(TilePos other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr TilePos operator-(TilePos other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// The tile without the height.
    constexpr TilePoint XY() const { return {x, y}; }
    constexpr bool operator==(const TilePos&) const = default;
};

/// The screen grid holds 64 x 64 cells around the view centre (world/grid/screen_grid.h).
constexpr int kGridSize = 64;

/// A step from one grid cell to another, in cells.
struct CellOffset {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const CellOffset&) const = default;
};

/// One of the grid's cells, each 0 to 63.
struct GridCell {
    int x = 0;
    int y = 0;

    /// The cell so many cells on, round the edges.
    constexpr GridCell Moved(CellOffset cells) const
    {
        return {(x + cells.x) & (kGridSize - 1), (y + cells.y) & (kGridSize - 1)};
    }
    constexpr bool operator==(const GridCell&) const = default;
};

/// The cell of a tile. Tiles that lie 64 apart share one.
constexpr GridCell CellOfTile(TilePoint tile)
{
    return {tile.x & (kGridSize - 1), tile.y & (kGridSize - 1)};
}
