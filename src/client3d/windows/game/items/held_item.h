// The item that the player holds, on the cursor. Letting it go drops it into the container, onto the paperdoll or
// into the world under the mouse, or, over any other window, gives it back.
#pragma once

#include "client3d/ui/element.h"
#include "world/items/dropping.h"

class CHeldItemCursor : public CElement {
public:
    /// Items taken off a board keep the interface picture the board shows them by.
    enum class Look { Art, BoardPiece };

    explicit CHeldItemCursor(Look look = Look::Art);

    void Animate() override;
    void OnLeftUp(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool HitTest(int px, int py, bool force) override;

    /// Where the held item goes when it is let go with the mouse at the screen point.
    DropPlan PlanDropAt(Point mouse) const;
    Size PictureSize() const;
    /// The shift from the picture's centre to the centre of what is drawn of it, plus 1; 0 for a board piece.
    Point GrabOffset() const { return grabOffset_; }
    Look GetLook() const { return look_; }

private:
    void FollowMouse();

    Look look_;
    Point grabOffset_;
};

/// The shift from the centre of a picture to the centre of its visible pixels, plus 1, with halves cut toward zero.
Point VisibleCentreOffset(Surface picture);

/// Puts the item just picked up on the cursor, as the board it is dragged off shows it or else by its art.
CHeldItemCursor* ShowHeldItemCursor();

/// The held item's picture, when one is shown.
CHeldItemCursor* FindHeldItemCursor();
