/*
 * Looks the container up by serial at each call and lays its items out afresh. GetItemRect turns
 * an item's stored place into a clamped window position for drawing and hit testing, and PlanDrop
 * goes the other way. Without the container, nothing is drawn or hit and there is no plan.
 */
#include "world/items/contents_view.h"

#include <ranges>
#include <span>

#include "world/items/container_rules.h"
#include "world/objects/world_objects.h"

namespace {

/// Topmost first.
std::span<CItem* const> GetContents(Serial serial)
{
    const CContainer* container = FindContainer(serial);
    return container != nullptr ? container->GetContents() : std::span<CItem* const>();
}

} // namespace

Rect ContentsView::GetItemRect(const CItem& item) const
{
    const Size size = ItemPicture(item).GetSize();
    return Rect::At(ClampItemPosition(origin + Point{item.x, item.y}, size, area), size);
}

void ContentsView::Draw(Surface canvas, Serial hovered) const
{
    // The topmost item comes first in the list, so the list is walked backwards to paint it last.
    for (const CItem* item : GetContents(container) | std::views::reverse) {
        if (IsShownInContainer(*item))
            ItemPicture(*item).Draw(canvas, GetItemRect(*item).Origin(), item->GetSerial() == hovered);
    }
}

const CItem* ContentsView::ItemAt(Point at) const
{
    for (const CItem* item : GetContents(container)) {
        if (IsShownInContainer(*item) && ItemPicture(*item).HitTest(at - GetItemRect(*item).Origin()))
            return item;
    }
    return nullptr;
}

DropPlan ContentsView::PlanDrop(Point mouse, const Rect& picture) const
{
    const CContainer* holder = FindContainer(container);
    if (holder == nullptr)
        return std::nullopt;
    // Clamping happens in window coordinates; taking off the origin gives item coordinates. With
    // origin (40, 30), a picture held to (100, 90) is dropped at (60, 60).
    const Point place = ClampItemPosition(picture.Origin(), picture.GetSize(), area) - origin;
    return PlanDropInContainer(*holder, place, ItemAt(mouse));
}
