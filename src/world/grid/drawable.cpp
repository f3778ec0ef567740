/*
 * Keeps an object in the doubly linked list of one screen cell, in drawing order. Placing works
 * out the depth key, asks the view for a cell shift, searches that cell for a predecessor and
 * links behind it; removal tells the view first and unlinks last. Unlinking finds the list head
 * through `cell_`, so a placed object must be unlinked before that changes.
 */
#include "world/grid/drawable.h"

#include "seam/world_presenter.h"
#include "world/grid/screen_grid.h"

CDrawable::CDrawable() = default;

CDrawable::~CDrawable()
{
    // The derived object is gone, so its view must not be asked to look at it.
    Unlink();
}

ObjectView& CDrawable::View()
{
    if (!view_)
        view_ = WorldPresenter::Get().CreateView(*this);
    return *view_;
}

void CDrawable::ReleaseView()
{
    view_.reset();
}

void CDrawable::SetPosition(TilePos position)
{
    // A placed object stays linked in its old cell until `AddToGrid` runs.
    x = position.x;
    y = position.y;
    z = position.z;
}

void CDrawable::AddToGrid()
{
    if (placed_)
        RemoveFromGrid();
    depthKey_ = ComputeDepthKey();

    ObjectView& view = View();
    // The rectangle is brought up to date before the shift is read. A shift of 1 turns sort tile
    // (10, 20) into (11, 19).
    view.UpdateScreenRect();
    const int shift = view.GetCellShift();
    cell_ = CellOfTile(GetSortTile() + TilePoint{shift, -shift});
    LinkAfter(FindPredecessor());
    if (RepaintedView* repainted = view.FindRepainted())
        repainted->OnAddedToGrid(cell_);
}

void CDrawable::InvalidateView()
{
    if (RepaintedView* repainted = View().FindRepainted())
        repainted->Invalidate();
}

void CDrawable::RemoveFromGrid()
{
    if (!placed_)
        return;
    if (RepaintedView* repainted = view_->FindRepainted())
        repainted->OnRemovingFromGrid();
    Unlink();
}

void CDrawable::RefreshInGrid()
{
    if (placed_)
        AddToGrid();
}

// Null means the head of the list. With keys 0, 5, 5, 9 in the cell, a new 5 goes after the second
// 5 by default, but after the 0 with `BeforeEqualKeys`.
CDrawable* CDrawable::FindPredecessor()
{
    const CellOrder order = GetCellOrder();
    CDrawable* predecessor = nullptr;
    for (CDrawable& other : CellObjects(cell_)) {
        if (order == CellOrder::BeforeLand) {
            if (other.IsLand()) {
                depthKey_ = other.depthKey_;
                break;
            }
        } else if (other.depthKey_ > depthKey_) {
            break;
        } else if (other.depthKey_ == depthKey_) {
            if (order == CellOrder::BeforeEqualKeys)
                continue;
            if (order == CellOrder::Land && !other.IsLand())
                break;
        }
        predecessor = &other;
    }
    return predecessor;
}

void CDrawable::LinkAfter(CDrawable* predecessor)
{
    CDrawable*& link = predecessor != nullptr ? predecessor->next_ : ScreenGrid::Get().Head(cell_);
    prev_ = predecessor;
    next_ = link;
    link = this;
    if (next_ != nullptr)
        next_->prev_ = this;
    placed_ = true;
}

void CDrawable::Unlink()
{
    if (!placed_)
        return;
    (prev_ != nullptr ? prev_->next_ : ScreenGrid::Get().Head(cell_)) = next_;
    if (next_ != nullptr)
        next_->prev_ = prev_;
    prev_ = next_ = nullptr;
    placed_ = false;
}

bool CDrawable::IsWithinRange(int range, TilePoint tile) const
{
    return std::abs(x - tile.x) <= range && std::abs(y - tile.y) <= range;
}
