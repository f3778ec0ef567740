// The base of the views of mobiles and corpses, whose pictures can be larger than their tile.
#pragma once

#include <memory>
#include <vector>

#include "client2d/view/views/drawable_view.h"

class Figure;
class FigureView;

/// A band of a figure that reaches below its feet. It stands in a cell in front of the figure's, so that the land
/// there does not cover it.
class CDrawSlice : public CDrawable {
public:
    CDrawSlice(const CDrawable& owner, const FigureView& ownerView) : owner_(owner), ownerView_(ownerView) {}
    ~CDrawSlice() override { RemoveFromGrid(); }

    void Place(Point cell, const Rect& band);
    std::unique_ptr<ObjectView> CreateView() const;

    bool IsDrawSlice() const override { return true; }
    bool IsCulled() const override { return owner_.IsCulled(); }
    bool DeleteOnGridPurge() const override { return false; }

private:
    class SliceView;

    int ComputeDepthKey() const override { return owner_.DepthKey(); }
    CellOrder GetCellOrder() const override { return CellOrder::BeforeLand; }

    const CDrawable& owner_;
    const FigureView& ownerView_;
    Rect band_;
};

class FigureView : public DrawableView {
public:
    int GetCellShift() const override { return cellShift_; }
    void OnAddedToGrid(GridCell cell) override;
    void OnRemovingFromGrid() override;
    void OnChanged(ObjectChange) override { Refresh(); }

    /// Measures and queues the picture anew, leaving the object in its cell.
    void Refresh();
    /// The slices too.
    void Invalidate() override;

protected:
    enum class Slicing {
        None,
        BelowFeet,
        FromKnees, ///< For a mount so broad that its flank overlaps the next tile.
    };

    explicit FigureView(const CDrawable& object) : object_(object) {}

    /// For `UpdateScreenRect`. `footLine` is the y from which slices take over.
    void SetShape(const Figure& figure, const Rect& bounds, int footLine, Slicing slicing);

private:
    const CDrawable& object_;
    int cellShift_ = 0;
    Slicing slicing_ = Slicing::None;
    std::vector<std::unique_ptr<CDrawSlice>> slices_; ///< Kept for the next placement when they leave the grid.
};
