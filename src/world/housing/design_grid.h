// Works out whether a design would stand: every piece above the ground level must be carried by something.
#pragma once

#include "world/housing/supp_info.h"
#include "world/objects/multi_records.h"

/// Its levels count from 0, the first storey. Positions are offsets from the house's item.
class CHouseDesignGrid {
public:
    static constexpr int kMaxSide = 32;

    /// An area with a side above `kMaxSide` gives a grid in which no design is legal and no piece is marked.
    CHouseDesignGrid(TileBounds area, int levelCount, const SuppInfo& suppInfo);

    void Recompute(const std::vector<MultiComponentRecord>& pieces);

    /// Tells the player about the first piece that is not carried.
    bool IsLegal() const;
    /// True also for whatever the grid does not hold.
    bool IsTileLegal(GraphicId graphic, TilePos offset) const;

private:
    /// A floor or a roof, which reach from one support to the next.
    struct Span {
        GraphicId tile = 0;
        bool carrier = false;
        bool legal = false;
    };

    enum class Carried { No, Directly, ByNeighbour };

    struct DesignCell {
        Span floor;
        Span roof;
        GraphicId object = 0;
        Carried objectCarried = Carried::No;
        bool seeded = false; ///< Carried from below.
        bool visited = false;
        bool raisedFloorBelow = false;
        bool noObject = false;
    };

    /// x and y count from the area's corner and z is the level. Null outside the grid.
    const DesignCell* Find(TilePos at) const;
    DesignCell* Find(TilePos at);
    TilePos ToGrid(GraphicId graphic, TilePos offset) const;
    /// Column by column.
    std::vector<TilePos> CellsOfLevel(int level) const;

    void AddTile(const MultiComponentRecord& piece);
    void Seed(TilePos at);
    void MarkCarrier(TilePos at, int direction, Span DesignCell::*span);
    bool Propagate(TilePos at);
    bool Extend(TilePos from, Span DesignCell::*span);
    bool ExtendTowards(TilePos from, int direction, Span DesignCell::*span);
    void JudgeSpans(TilePos at);
    bool MayHoldObject(TilePos at) const;
    bool RestsOnFloor(TilePos at) const;
    bool JoinsCarriedNeighbour(TilePos at) const;

    const SuppInfo& suppInfo_;
    TilePoint origin_;
    Size size_;
    int levelCount_;
    std::vector<DesignCell> cells_; ///< Level by level, and in each column by column.
};

/// Says why a design or a command was refused.
void ShowDesignMessage(std::string_view text);
