/*
 * Finds what lies under a point by walking the picture's cell order backwards. Both public
 * functions add the view's scroll first, because views keep their rectangles in world pixels, and
 * then give FindFrontmost a test; the first object it accepts ends the walk.
 */
#include "client2d/view/picking.h"

#include <climits>
#include <cstdlib>

#include "client2d/view/frame/viewport.h"
#include "client2d/view/views/drawable_view.h"
#include "client2d/view/world_picture.h"
#include "world/grid/screen_grid.h"
#include "world/map/land_tile.h"

namespace {

/// The first object, from front to back, whose rectangle holds the point and which `accepts`.
template <class Test>
CDrawable* FindFrontmost(Point point, Test accepts)
{
    const std::vector<CellOffset>& order = WorldPicture::Get().cellOrder;
    for (auto offset = order.rbegin(); offset != order.rend(); ++offset) {
        // The forward walk serves to reach the cell's last object, from which PrevInCell leads
        // back. An empty cell leaves this null and is skipped.
        CDrawable* last = nullptr;
        for (CDrawable& object : CellObjects(ScreenGrid::Get().startCell.Moved(*offset)))
            last = &object;
        for (CDrawable* object = last; object != nullptr; object = object->PrevInCell()) {
            if (ViewOf(*object).GetScreenRect().Contains(point) && accepts(*object))
                return object;
        }
    }
    return nullptr;
}

} // namespace

CDrawable* PickObjectAtPoint(Point point, PickOptions options)
{
    point += GetViewScroll();
    const SceneLook look = TakeSceneLook();
    return FindFrontmost(point, [&](CDrawable& object) {
        const DrawableView& view = ViewOf(object);
        if (object.IsCulled() || !view.IsPickable(look))
            return false;
        // Land is tested by its pixels even with `byRectangle`. For other objects that option
        // needs no further test, as FindFrontmost has checked the rectangle.
        if (object.IsLand())
            return !options.ignoreLand && view.HitTest(point, look);
        return options.byRectangle || view.HitTest(point, look);
    });
}

CLandTile* PickLandTileAtPoint(Point point)
{
    point += GetViewScroll();
    CLandTile* nearest = nullptr;
    int least = INT_MAX;
    FindFrontmost(point, [&](CDrawable& object) {
        const Point offset = point - ViewOf(object).GetScreenRect().Center();
        // Distance is the sum of both offsets, so (10, -5) counts as 15. On a tie the tile found
        // first, the one further to the front, stays.
        if (const int distance = std::abs(offset.x) + std::abs(offset.y); object.IsLand() && distance < least) {
            least = distance;
            nearest = static_cast<CLandTile*>(&object);
        }
        // Refusing each object keeps the walk going through all the cells, so that the tiles can
        // be compared.
        return false;
    });
    return nearest;
}
