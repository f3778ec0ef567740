/*
 * Gives every object a view of its own whose methods do nothing, so that callers never have to
 * handle a missing view.
 */
#include "client3d/shell/unseen_world.h"

namespace {

class UnseenView : public ObjectView {
public:
    void UpdateScreenRect() override {}
    void OnAddedToGrid(GridCell) override {}
    void OnRemovingFromGrid() override {}
    void Invalidate() override {}
    Point GetTextAnchor() const override { return {}; }
};

} // namespace

std::unique_ptr<ObjectView> UnseenWorld::CreateView(CDrawable&)
{
    return std::make_unique<UnseenView>();
}
