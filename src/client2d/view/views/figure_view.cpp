/*
 * Splits a figure that hangs below its feet into bands that stand in cells further to the front.
 * SetShape keeps the whole rectangle for the screen but ends the view's own painted part at the
 * foot line, and OnAddedToGrid covers the rest with slices. These are cut from the rectangles
 * measured last, so a new measurement has to come between leaving the grid and entering it again,
 * as in Refresh.
 */
#include "client2d/view/views/figure_view.h"

#include "client2d/view/frame/viewport.h"
#include "client2d/view/views/figure.h"
#include "world/map/projection.h"

class CDrawSlice::SliceView : public DrawableView {
public:
    explicit SliceView(const CDrawSlice& slice) : slice_(slice) {}

    void UpdateScreenRect() override { SetRect(slice_.band_); }
    // The owner draws its whole figure, and the target's clip leaves just this band of it.
    void Draw(Surface target, const SceneLook& look) const override { slice_.ownerView_.Draw(target, look); }
    // The owner's screen rectangle covers the bands too, so it answers for them itself.
    bool IsPickable(const SceneLook&) const override { return false; }

private:
    const CDrawSlice& slice_;
};

void CDrawSlice::Place(Point cell, const Rect& band)
{
    SetPosition({cell.x, cell.y, owner_.z});
    band_ = band;
    AddToGrid();
}

std::unique_ptr<ObjectView> CDrawSlice::CreateView() const
{
    return std::make_unique<SliceView>(*this);
}

void FigureView::OnAddedToGrid(GridCell cell)
{
    Invalidate();
    const Rect whole = GetScreenRect();
    const int footLine = GetPaintedRect().bottom;
    std::size_t used = 0;
    const auto addSlice = [&](int cellsAhead, int top) {
        // Slices from earlier placements are used again; those not needed this time stay off the
        // grid.
        if (used == slices_.size())
            slices_.push_back(std::make_unique<CDrawSlice>(object_, *this));
        slices_[used++]->Place({cell.x + cellsAhead, cell.y + cellsAhead},
                               whole.Intersect({whole.left, top, whole.right, top + kTileSize}));
    };
    if (slicing_ == Slicing::FromKnees && footLine < whole.bottom)
        addSlice(1, footLine - kHalfTile);
    // With tiles of 44 pixels, feet at 500 and a bottom at 560, one band covers 500 to 544 a cell
    // ahead and another 544 to 560 two cells ahead. Without slicing the foot line is the bottom,
    // and the loop does not run.
    for (int top = footLine, cellsAhead = 1; top < whole.bottom; top += kTileSize)
        addSlice(cellsAhead++, top);
}

void FigureView::OnRemovingFromGrid()
{
    Invalidate();
    for (const auto& slice : slices_)
        slice->RemoveFromGrid();
}

void FigureView::Refresh()
{
    if (!object_.IsPlaced())
        return;
    // Leaving the grid queues the old rectangle, so it must happen before the new measurement
    // overwrites it.
    OnRemovingFromGrid();
    UpdateScreenRect();
    OnAddedToGrid(object_.Cell());
}

void FigureView::Invalidate()
{
    QueueDirtyRect(GetScreenRect());
}

void FigureView::SetShape(const Figure& figure, const Rect& bounds, int footLine, Slicing slicing)
{
    // No frame's runs can reach further from its anchor, whatever its header claims.
    constexpr int kFrameReach = 1024;
    const Rect whole = bounds.Intersect(Rect::At(figure.ground.anchor, {}).Grown(kFrameReach));
    const int reach = figure.GetBodyBounds().right - figure.ground.anchor.x;
    // Rounds the body's reach to the right of its anchor to whole tiles: with tiles of 44 pixels,
    // a reach of 70 gives (70 + 22) / 44 = 2, and 44 or less gives 0.
    cellShift_ = reach > kTileSize ? (reach + kHalfTile) / kTileSize : 0;
    slicing_ = slicing;
    Rect own = whole;
    if (slicing != Slicing::None)
        own.bottom = std::min(own.bottom, footLine);
    SetRects(whole, own);
}
