// How one drawable of the world shows itself. Each program derives its own views, and draws and picks through them.
#pragma once

#include "base/checked_cast.h"
#include "base/geometry.h"

/// What the core has just changed on a view's object.
enum class ObjectChange {
    Graphic, ///< The art of an item or the body of a mobile.
    Hue,
    Flags,
    Equipment, ///< What a mobile or a corpse wears.
    Notoriety,
    Death,
};

/// The part of a view in a program that repaints only what has changed on the screen: it hears when its picture comes,
/// goes or must be painted again. A view that builds its picture afresh every frame has none.
class RepaintedView {
public:
    /// The drawable now stands in this grid cell.
    virtual void OnAddedToGrid(GridCell cell) = 0;
    /// The drawable is about to be unlinked from its cell.
    virtual void OnRemovingFromGrid() = 0;
    /// The picture must be drawn again where it is.
    virtual void Invalidate() = 0;

protected:
    ~RepaintedView() = default;
};

/// Made by `WorldPresenter::CreateView` and owned by its drawable. An object whose picture changes is taken off the
/// grid, changed and put back, so a view that keeps nothing between frames can ignore `OnChanged`.
/// A view's destructor must not look at its drawable. `As<T>()` tells a program's views apart.
class ObjectView : public CheckedCast<ObjectView> {
public:
    virtual ~ObjectView() = default;

    /// The drawable is about to be linked into the grid: work out its screen rectangle.
    virtual void UpdateScreenRect() = 0;
    /// How many cells to the screen's right of its tile the object sorts, because its picture reaches that far.
    virtual int GetCellShift() const { return 0; }
    /// Null for a view that keeps no picture between frames.
    virtual RepaintedView* FindRepainted() { return nullptr; }

    virtual void OnChanged(ObjectChange) {}
    /// A mobile's action has run out or was stopped.
    virtual void OnActionEnded() {}

    /// In world pixels, as of the last `UpdateScreenRect`.
    virtual Rect GetScreenRect() const { return {}; }
    /// Where overhead texts and the name bar attach, in world pixels.
    virtual Point GetTextAnchor() const = 0;
};
