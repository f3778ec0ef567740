// The picture of a creature or a character: upright, mounted or seated, with the effects that sit on it.
#pragma once

#include "client2d/view/views/figure_view.h"
#include "world/appearance/seats.h"
#include "world/objects/mobile.h"

class MobileView : public FigureView {
public:
    explicit MobileView(CMobile& mobile) : FigureView(mobile), mobile_(mobile) {}

    void UpdateScreenRect() override;
    void Draw(Surface target, const SceneLook& look) const override;
    bool HitTest(Point point, const SceneLook& look) const override;
    Point GetTextAnchor() const override;
    void OnActionEnded() override;

    /// Catches up with a seat or a ceiling that has come or gone while the mobile stood still.
    void FollowSurroundings();

private:
    Slicing ChooseSlicing() const;
    int GetSeatedDirection() const { return FindNearestAnimDirection(*seat_, mobile_.direction); }
    bool IsUnseenSitter(const SceneLook& look) const;
    void DrawSeated(Surface target, const SceneLook& look) const;

    CMobile& mobile_; ///< Not const: drawing it sets the length of its action.
    const Seat* seat_ = nullptr;
    bool wasCulled_ = false;
    mutable int textHeight_ = 0; ///< Above the feet.
};
