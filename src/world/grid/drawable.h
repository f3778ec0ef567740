// The root of everything that can stand on a tile: land, statics, items, mobiles, effects and draw slices.
#pragma once

#include "base/geometry.h"
#include "base/weak_handle.h"

#include <cstdint>
#include <memory>

class ObjectView;

/// Where an object goes among the others of its cell, which are sorted by depth key from first drawn to last drawn.
enum class CellOrder {
    AfterEqualKeys,  ///< The later of two equals is drawn later.
    BeforeEqualKeys, ///< The floor of a multi lies under everything of its key, land included.
    Land,            ///< Under everything of its key that is not land.
    BeforeLand,      ///< A draw slice: just before the cell's first land tile, whose key it takes, or else last.
};

/// The core keeps the place and the order; the picture is the business of the object's view.
/// To move an object, change x, y and z and call `AddToGrid`.
class CDrawable : public Tagged {
public:
    /// Leaves the grid without telling the view, so every class calls `RemoveFromGrid` in its own destructor.
    virtual ~CDrawable();
    /// Ends the object's life.
    virtual void Release() { delete this; }

    /// Links the object into the cell of its tile; a placed object is taken out first.
    virtual void AddToGrid();
    /// Does nothing for an object that is not placed.
    virtual void RemoveFromGrid();
    virtual void RemoveFromWorld() {}
    /// Sorts and draws a placed object anew, after a change to its graphic or state.
    void RefreshInGrid();

    /// Whether the object is linked into the grid.
    bool IsPlaced() const { return placed_; }
    int DepthKey() const { return depthKey_; }
    /// The cell that holds a placed object, which for a wide or moving figure is not that of its tile.
    GridCell Cell() const { return cell_; }
    CDrawable* NextInCell() const { return next_; } ///< Drawn later.
    CDrawable* PrevInCell() const { return prev_; } ///< Drawn earlier.

    /// Made by the presenter on first use; never call it from a constructor.
    ObjectView& View();
    /// Null while nothing has needed the view.
    ObjectView* FindView() const { return view_.get(); }
    /// The picture must be painted again where it is. Nothing for a view that keeps no picture between frames.
    void InvalidateView();
    /// Lets the view go, and whatever of the program's it holds; the next `View` makes a new one. Only for an object
    /// that is out of the grid, such as the player once it has left the world.
    void ReleaseView();

    virtual bool HasTileData() const { return false; }
    virtual bool IsLand() const { return false; }
    virtual bool IsStretchedLand() const { return false; }
    virtual bool IsMobile() const { return false; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsDynamic() const { return true; }
    virtual bool IsContainer() const { return false; }
    virtual bool IsEffect() const { return false; }
    virtual bool IsDrawSlice() const { return false; }
    virtual bool IsMultiComponent() const { return false; }
    virtual bool IsCulled() const { return !placed_; }
    virtual std::uint32_t GetTileFlags() const { return 0; }

    virtual int GetStandZ() const { return z; }
    virtual int GetMinZ() const { return z; }
    /// The height at the tile's edge or corner in that direction.
    virtual int GetEdgeZ(int /*direction*/) const { return z; }

    virtual bool IsWithinRange(int range, TilePoint tile) const;
    /// False keeps a dynamic object alive, though out of the grid, when its cell is purged.
    virtual bool DeleteOnGridPurge() const { return true; }

    TilePos Position() const { return {x, y, z}; }
    void SetPosition(TilePos position);

    int x = 0;
    int y = 0;
    int z = 0;

protected:
    CDrawable();

    // What `AddToGrid` asks of each class.
    virtual int ComputeDepthKey() const { return z; }
    virtual CellOrder GetCellOrder() const { return CellOrder::AfterEqualKeys; }
    /// The tile to sort in: for a moving figure, the front-most of the two tiles of its step.
    virtual TilePoint GetSortTile() const { return {x, y}; }

private:
    CDrawable* FindPredecessor();
    void LinkAfter(CDrawable* predecessor);
    void Unlink();

    CDrawable* next_ = nullptr;
    CDrawable* prev_ = nullptr;
    GridCell cell_;
    int depthKey_ = 0;
    bool placed_ = false;
    std::unique_ptr<ObjectView> view_;
};
