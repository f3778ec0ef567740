/*
 * Implements scrolling lists whose entries are ordinary child elements, arranged as a column, a
 * row, a grid or a column with collapsible categories. An entry's index is its place among the
 * open children once the highlight overlay and the two scroll bars are left out, so child order is
 * list order. Each variant's Layout positions the entries from the scroll offsets and asks
 * BuildBars for the bars the content needs. A bar's value comes back through Notify to
 * ScrollVertical or ScrollHorizontal, which turn it into a pixel offset and run Layout again. The
 * selection is held twice, as the index in value and as selectedItem, and the two have to be
 * changed together.
 */
#include "client3d/ui/lists.h"

#include <algorithm>
#include <numeric>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_state.h"
#include "pixels/primitives.h"

namespace {

constexpr Pixel kSelectedBox = 0xFFFF;
constexpr Pixel kHoveredBox = 0xFF00;

/// scale x part / whole, 0 when the whole is 0 (a bar with an empty range scrolls nothing).
/// A column or a row takes at least a pixel of a buffer, which is at most this wide.
constexpr int kMaxTableSide = ElementBuffer::kMaxSide;

int Scaled(int scale, int part, int whole)
{
    // The product is formed in 64 bits so that a large scale cannot overflow before the division.
    // The result is cut toward zero: 301 x 25 / 100 gives 75.
    return whole == 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(scale) * part / whole);
}

} // namespace

CBaseList::CBaseList(int elementId, int atX, int atY, int w, int h, std::uint32_t flags,
                     std::u16string_view verticalBarName, std::u16string_view horizontalBarName, UiCallback selection,
                     UiCallback drag)
    : listFlags(flags), verticalBarDefinition(verticalBarName), horizontalBarDefinition(horizontalBarName),
      selectionCallback(selection), dragCallback(drag)
{
    description = "element: base list";
    id = elementId;
    x = atX;
    y = atY;
    width = w;
    height = h;
    // The range starts at -1 because that is the index stored when nothing is selected.
    min = -1;
    max = 0x7FFFFFFF;
    value = 0;
    // view_ is inclusive: right and bottom name the last visible pixel, 99 for a width of 100.
    // Code that needs a half-open Rect therefore adds 1 to both.
    view_ = {0, 0, w - 1, h - 1};
    CreateBuffer();
    // The overlay is as large as the list and carries the selection and hover boxes, so they can
    // be cleared and redrawn without touching the entries.
    auto blank = std::make_unique<CElement>();
    blank->description = "element : decoration blank";
    blank->width = w;
    blank->height = h;
    blank->inputLocked = true;
    blank->CreateBuffer();
    overlay = Adopt(std::move(blank));
    RegisterReference(0);
}

// Closed children stop counting at once, so the indices after them shift down even while the child
// is still linked. Null is accepted and is not an item.
bool CBaseList::IsItem(const CElement* child) const
{
    return child != nullptr && child->Parent() == this && child != overlay && child != verticalBar.Get() &&
           child != horizontalBar.Get() && !child->IsClosed();
}

std::vector<CElement*> CBaseList::Items() const
{
    // The vector is a snapshot built on every call. Clear and PutAt rely on that, since they close
    // or reorder children while walking it.
    std::vector<CElement*> items;
    for (CElement* child = FirstChild(); child != nullptr; child = child->NextSibling())
        if (IsItem(child))
            items.push_back(child);
    return items;
}

bool CBaseList::Matches(const CElement* other) const
{
    if (!CElement::Matches(other))
        return false;
    // Elements below the list's own bars are refused even when the base class would accept them.
    for (const CElement* bar : {verticalBar.Get(), horizontalBar.Get()})
        if (bar != nullptr && other->IsDescendantOf(bar))
            return false;
    return true;
}

bool CBaseList::ForwardsValueTo(const CElement* child) const
{
    // A bar's value is a scroll position while the list's value is an item index, so the list's
    // value must not reach the bars.
    return child != verticalBar.Get() && child != horizontalBar.Get();
}

// Searches the bars first and the view second. That order matters because BuildVerticalBar and
// BuildHorizontalBar shrink view_ to leave the bars outside it, and the view test would reject a
// point on a bar. With force set, the list's own input lock and disabled state are ignored, but
// the bars are still asked without force.
CElement* CBaseList::FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force)
{
    if (!visible || minimized || (!force && (inputLocked || disabledState != 0)))
        return nullptr;
    for (CElement* bar : {verticalBar.Get(), horizontalBar.Get()})
        if (bar != nullptr)
            if (CElement* found = bar->FindDeepestAt(px - bar->x, py - bar->y, exclude, skipBarks, false))
                return found;
    const Rect inside{view_.left, view_.top, view_.right + 1, view_.bottom + 1};
    if (!inside.Contains({px, py}))
        return nullptr;
    // With this flag the list answers for its entries, so the search does not descend into them.
    if ((listFlags & ListFlag::kListIsTarget) != 0)
        return this == exclude ? nullptr : this;
    return CElement::FindDeepestAt(px, py, exclude, skipBarks, force);
}

void CBaseList::SetValue(int index)
{
    // Setting the value can end the list's life, so a weak handle is taken first and no member is
    // touched once it has gone empty.
    WeakHandle<CElement> self = this;
    ValueOps::SetValue(*this, index);
    if (!self)
        return;
    // The item is looked up from value, not from index, so it agrees with whatever ValueOps
    // actually stored.
    selectedItem = ItemAt(value);
    // A choice made by a window or a linked element moves the box as a click does.
    DrawHighlights();
}

void CBaseList::SetValueClamped(int v)
{
    ValueOps::SetValueClamped(*this, v);
    selectedItem = ItemAt(value);
    DrawHighlights();
}

void CBaseList::SetRange(int newMin, int v, int newMax)
{
    ValueOps::SetRange(*this, newMin, v, newMax);
    // The value may differ after a range change, so the selected item is looked up again.
    selectedItem = ItemAt(value);
    DrawHighlights();
}

// Hover is found by polling the mouse position, and the overlay is redrawn only when the item
// under the pointer changes. A pointer outside the list leaves hoveredItem alone here;
// OnMouseLeave clears it.
void CBaseList::Tick()
{
    if ((listFlags & ListFlag::kHighlights) == 0)
        return;
    int px = GetMousePosition().x;
    int py = GetMousePosition().y;
    ScreenToLocal(px, py);
    if (px < 0 || py < 0 || px >= width || py >= height)
        return;
    CElement* under = ItemAtPoint({px, py});
    if (under != hoveredItem.Get()) {
        hoveredItem = under;
        DrawHighlights();
    }
}

// Writes value directly, without going through ValueOps as SetValue does. A point that hits no
// item clears the selection and stores -1.
void CBaseList::SelectAt(Point local)
{
    CElement* item = ItemAtPoint(local);
    selectedItem = item;
    value = item ? IndexOf(item) : -1;
    DrawHighlights();
}

void CBaseList::OnLeftClick(int px, int py)
{
    if ((listFlags & ListFlag::kClickSelects) == 0)
        return;
    SelectAt({px, py});
    if (selectedItem && selectionCallback != nullptr)
        selectionCallback(this);
}

// Selects whether or not kClickSelects is set. The double click callback runs even when no item
// was hit, whereas the fallback to the selection callback needs a selected item.
void CBaseList::OnLeftDoubleClick(int px, int py)
{
    SelectAt({px, py});
    if (doubleClickCallback != nullptr)
        doubleClickCallback(this);
    else if (selectedItem && selectionCallback != nullptr)
        selectionCallback(this);
}

void CBaseList::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    if ((listFlags & ListFlag::kDragToCallback) == 0) {
        // The grab point is moved into the parent's coordinates by adding the list's position: 5
        // in a list at x 10 becomes 15. The distances dx and dy are the same in both systems and
        // pass unchanged.
        if (Parent() != nullptr)
            Parent()->OnLeftDrag(grabX + x, grabY + y, dx, dy);
        return;
    }
    if (selectedItem && selectionCallback != nullptr && dragCallback != nullptr)
        dragCallback(this);
}

void CBaseList::OnMouseLeave()
{
    if ((listFlags & ListFlag::kHighlights) != 0 && hoveredItem) {
        hoveredItem = nullptr;
        DrawHighlights();
    }
}

// Drops each reference the list holds to the departing child, so that the null tests elsewhere
// stay valid. Losing the selected item also sets value to -1, and one redraw covers a child that
// was both selected and hovered.
void CBaseList::OnChildRemoved(CElement* child)
{
    if (child == overlay) {
        overlay = nullptr;
    } else if (child == verticalBar.Get()) {
        verticalBar = nullptr;
    } else if (child == horizontalBar.Get()) {
        horizontalBar = nullptr;
    } else {
        bool redraw = false;
        if (child == selectedItem.Get()) {
            selectedItem = nullptr;
            value = -1;
            redraw = true;
        }
        if (child == hoveredItem.Get()) {
            hoveredItem = nullptr;
            redraw = true;
        }
        if (redraw)
            DrawHighlights();
    }
    CElement::OnChildRemoved(child);
}

// Turns a scroll message into a new offset and consumes it. The sender is tested for null first
// because a list without a bar holds a null handle, which a null sender would otherwise equal.
bool CBaseList::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kRadioSelectOther || (sender != nullptr && sender == verticalBar.Get())) {
        ScrollVertical(message.min, message.value, message.max);
        // Scrolling moved the items but not the boxes painted on the overlay, so these are drawn
        // again at the new positions.
        DrawHighlights();
        return true;
    }
    if (message.kind == CElementValue::kRadioSelect || (sender != nullptr && sender == horizontalBar.Get())) {
        ScrollHorizontal(message.min, message.value, message.max);
        DrawHighlights();
        return true;
    }
    return CElement::Notify(sender, message, from);
}

bool CBaseList::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kReference || event == ElementEvent::kUpdate ||
           (event == ElementEvent::kLeftDoubleClick && doubleClickCallback != nullptr);
}

// Items are cut to the view, which keeps them from painting over the bars. The bars and the
// overlay may use the whole list area.
std::optional<Rect> CBaseList::ChildClip(const CElement& child) const
{
    if (IsItem(&child))
        return Rect{view_.left, view_.top, view_.right + 1, view_.bottom + 1}.Intersect(Rect{0, 0, width, height});
    return Rect{0, 0, width, height};
}

void CBaseList::Draw(const std::optional<Rect>& clip)
{
    if (!visible || minimized)
        return;
    const Point screen = ScreenPosition();
    const Rect whole = Rect::At(screen, {width, height});
    const Rect shown = clip ? clip->Intersect(whole) : whole;
    if (shown.IsEmpty())
        return;
    DrawSelf(shown);
    // Children are painted from last to first, so the first child ends up on top. This is why
    // DrawHighlights brings the overlay to the front. A child that has closed or changed parent is
    // passed over.
    std::vector<CElement*> children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (!(*child)->IsClosed() && (*child)->Parent() == this)
            (*child)->Draw(shown.Intersect(ChildClip(**child).value_or(Rect{0, 0, width, height}).Moved(screen)));
}

bool CBaseList::HitTest(int px, int py, bool force)
{
    if (!visible || minimized)
        return false;
    for (CElement* bar : {verticalBar.Get(), horizontalBar.Get()})
        if (bar != nullptr && bar->HitTest(px - bar->x, py - bar->y, force))
            return true;
    const Rect inside{view_.left, view_.top, view_.right + 1, view_.bottom + 1};
    if (!inside.Contains({px, py}))
        return false;
    // A list that selects by click, or is itself the target, is hit anywhere in its view,
    // including the empty space between items. Otherwise a nonzero pixel of its own buffer or a
    // hit on a child is required.
    if ((listFlags & (ListFlag::kClickSelects | ListFlag::kListIsTarget)) != 0 || Buffer().At({px, py}) != 0)
        return true;
    for (CElement* child = FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->HitTest(px - child->x, py - child->y, force))
            return true;
    return false;
}

// Empties the list and returns it to its unscrolled state. The bars have to be gone and view_ back
// at full size before Layout runs, because BuildBars keeps bars that exist and measures the
// content against view_.
void CBaseList::Clear()
{
    for (CElement* item : Items())
        CloseElement(item);
    CloseElement(verticalBar.Get());
    CloseElement(horizontalBar.Get());
    verticalBar = horizontalBar = nullptr;
    view_ = {0, 0, width - 1, height - 1};
    verticalOffset = horizontalOffset = 0;
    Layout();
}

// Takes the item out of its present parent and appends it. With relayout false the item has no
// list position until Layout is called, which lets a caller add many items and lay them out once.
bool CBaseList::AddItem(CElement* item, bool relayout)
{
    if (item == nullptr)
        return false;
    item->Detach();
    item->SetContainer(this);
    PutLast(*item, relayout);
    return true;
}

void CBaseList::PutLast(CElement& item, bool relayout)
{
    // The back of the drawing order is the end of the child order, and so the end of the list.
    item.SendToBack();
    if (relayout)
        Layout();
}

bool CBaseList::InsertItem(CElement* item, int index, bool relayout)
{
    if (item == nullptr)
        return false;
    // The order is recorded before the item joins, so that PutAt knows which entries belong behind
    // it.
    const std::vector<CElement*> before = Items();
    item->Detach();
    item->SetContainer(this);
    PutAt(*item, before, index, relayout);
    return true;
}

void CBaseList::PutAt(CElement& item, const std::vector<CElement*>& before, int index, bool relayout)
{
    // The new item goes last, then the items from `index` on move behind it.
    item.SendToBack();
    // Inserting X at 1 into A B C first gives A B C X; sending B and then C to the back gives A X
    // B C. A negative index, or one past the end, leaves the new item last.
    if (index >= 0)
        for (std::size_t at = static_cast<std::size_t>(index); at < before.size(); ++at)
            before[at]->SendToBack();
    if (relayout)
        Layout();
}

// Returns the index the item had, -1 when it is not in this list, and 0 for null. With remove
// false the item is only detached and stays open for the caller to use.
int CBaseList::RemoveItem(CElement* item, bool remove, bool relayout)
{
    if (item == nullptr)
        return 0;
    const int index = IndexOf(item);
    if (index < 0)
        return -1;
    // Both the index and the selected state are read before Detach, since OnChildRemoved clears
    // the selection when a child leaves.
    const bool wasSelected = item == selectedItem.Get();
    item->Detach();
    if (wasSelected)
        SetValue(-1);
    if (remove)
        CloseElement(item);
    if (relayout)
        Layout();
    return index;
}

CElement* CBaseList::RemoveItemAt(int index, bool remove, bool relayout)
{
    CElement* item = ItemAt(index);
    if (item == nullptr)
        return nullptr;
    // The item is detached without being closed, so the pointer can still be returned. When remove
    // is set it is closed afterwards and null is returned, so a caller is not handed a closed
    // element.
    RemoveItem(item, false, relayout);
    if (remove) {
        CloseElement(item);
        return nullptr;
    }
    return item;
}

int CBaseList::IndexOf(const CElement* item) const
{
    const std::vector<CElement*> items = Items();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

CElement* CBaseList::ItemAt(int index) const
{
    const std::vector<CElement*> items = Items();
    // Index -1 and indices past the end give null, which is how SetValue(-1) ends up clearing
    // selectedItem.
    return index < 0 || index >= static_cast<int>(items.size()) ? nullptr : items[static_cast<std::size_t>(index)];
}

// Clamps each edge separately, so a box wholly outside the view collapses onto its border. With
// view_.right at 83, a box from 90 to 120 becomes 83 to 83, and DrawHighlights skips it as having
// no width.
Rect CBaseList::ClampToView(Rect box) const
{
    // The upper limit is raised to 0 when bars leave a negative view size, because std::clamp
    // requires its low bound not to exceed its high one.
    const auto cut = [](int v, int limit) { return std::clamp(v, 0, std::max(limit, 0)); };
    return {cut(box.left, view_.right), cut(box.top, view_.bottom), cut(box.right, view_.right),
            cut(box.bottom, view_.bottom)};
}

Rect CBaseList::GetItemRect(const CElement* item) const
{
    return ClampToView({item->x, item->y, item->x + item->GetWidth(), item->y + item->GetHeight()});
}

// Repaints the overlay from nothing using the current item rects, so it must run after anything
// that moves items or changes the selection or hover.
void CBaseList::DrawHighlights()
{
    if ((listFlags & ListFlag::kHighlights) == 0 || overlay == nullptr || overlay->Buffer().IsEmpty())
        return;
    overlay->ClearBuffer();
    const Surface target = overlay->Pixels();
    const Rect inside{0, 0, overlay->width, overlay->height};
    const auto box = [&](Rect r, Pixel colour) {
        // A box that would leave the overlay or collapse to a line is skipped, not clipped.
        if (r.left < 0 || r.top < 0 || r.right >= inside.right || r.bottom >= inside.bottom || r.right <= r.left ||
            r.bottom <= r.top)
            return;
        DrawLine16(target, {r.left, r.top}, {r.right, r.top}, colour);
        DrawLine16(target, {r.left, r.bottom}, {r.right, r.bottom}, colour);
        DrawLine16(target, {r.left, r.top}, {r.left, r.bottom}, colour);
        DrawLine16(target, {r.right, r.top}, {r.right, r.bottom}, colour);
    };
    if (CElement* selected = selectedItem.Get()) {
        Rect r = GetItemRect(selected);
        box({r.left, r.top, r.right - 1, r.bottom - 1}, kSelectedBox);
    }
    if (CElement* hovered = hoveredItem.Get()) {
        Rect r = GetItemRect(hovered);
        // The hover box is one pixel narrower on each side, so both boxes show on the same item.
        // For an item from 0 to 50 the selection's sides are at 0 and 49 and the hover's at 1 and
        // 48.
        box({r.left + 1, r.top, r.right - 2, r.bottom - 1}, kHoveredBox);
    }
    overlay->BringToFront();
    overlay->drawn = false;
    overlay->Invalidate();
}

void CBaseList::BuildVerticalBar()
{
    CElement* bar =
        Adopt(CreateVerticalScrollBar(id, verticalBarDefinition, -1, 0, 0, view_.bottom, PostValueToParent));
    if (bar == nullptr)
        return;
    bar->SetDetached(true);
    // The bar starts at its maximum, which CVList and CTableList read as the top, since their
    // ScrollVertical measures barMax - barValue.
    bar->SetAll(0, 100, 100);
    verticalBar = bar;
    // The view gives up the bar's width: a list 100 wide with a bar of 16 keeps columns 0 to 83.
    view_.right = width - bar->width - 1;
}

void CBaseList::BuildHorizontalBar()
{
    CElement* bar =
        Adopt(CreateHorizontalScrollBar(id, horizontalBarDefinition, 0, -1, view_.right, 0, PostValueToParent));
    if (bar == nullptr)
        return;
    bar->SetDetached(true);
    bar->SetAll(0, 100, 100);
    horizontalBar = bar;
    view_.bottom = height - bar->height - 1;
}

// Adds the bars that are missing and leaves existing ones in place; a bar that is no longer needed
// stays until Clear. The two tests read view_ afresh on each call, so the space taken by the first
// bar counts when the second is considered.
void CBaseList::BuildBars(int contentWidth, int contentHeight, bool verticalFirst)
{
    const auto needsVertical = [&] {
        return (listFlags & ListFlag::kNeverVertical) == 0 &&
               ((listFlags & ListFlag::kAlwaysVertical) != 0 || view_.bottom < contentHeight);
    };
    const auto needsHorizontal = [&] {
        return (listFlags & ListFlag::kNeverHorizontal) == 0 &&
               ((listFlags & ListFlag::kAlwaysHorizontal) != 0 || view_.right < contentWidth);
    };
    if (verticalFirst) {
        if (needsVertical() && !verticalBar)
            BuildVerticalBar();
        if (needsHorizontal() && !horizontalBar) {
            BuildHorizontalBar();
            // The shorter view may now need the vertical bar at the new height.
            if (verticalBar && ((listFlags & ListFlag::kAlwaysVertical) != 0 || view_.bottom < contentHeight)) {
                // A bar gets its length from view_ when it is created, so the vertical bar is
                // replaced after the horizontal one has shortened the view.
                CloseElement(verticalBar.Get());
                verticalBar = nullptr;
                BuildVerticalBar();
            }
        }
    } else {
        if (needsHorizontal() && !horizontalBar)
            BuildHorizontalBar();
        if (needsVertical() && !verticalBar) {
            BuildVerticalBar();
            // The vertical bar has just taken width from the view. The horizontal bar is made
            // again at the new length, and a row that fitted before can gain one here.
            if ((listFlags & ListFlag::kAlwaysHorizontal) != 0 || view_.right < contentWidth) {
                CloseElement(horizontalBar.Get());
                horizontalBar = nullptr;
                BuildHorizontalBar();
            }
        }
    }
}

// --- Columns ---

void CVList::Layout()
{
    int sum = 0;
    widest = 0;
    for (CElement* item : Items()) {
        item->x = -horizontalOffset;
        item->y = sum - verticalOffset;
        sum += item->GetHeight();
        widest = std::max(widest, item->GetWidth());
    }
    contentHeight = sum;
    BuildBars(widest, sum, true);
    Invalidate();
}

void CVList::ScrollVertical(int /*barMin*/, int barValue, int barMax)
{
    // The bar runs downward from its maximum: with content 400 high and view_.bottom 99 the travel
    // is 301, so value 100 gives offset 0, 75 gives 75 and 0 gives 301. Content shorter than the
    // view gives 0 in place of a negative offset.
    verticalOffset =
        contentHeight >= view_.bottom ? Scaled(contentHeight - view_.bottom, barMax - barValue, barMax) : 0;
    Layout();
}

void CVList::ScrollHorizontal(int barMin, int barValue, int barMax)
{
    // This axis counts up from barMin, opposite to the vertical one. A bar without a range goes to
    // the far end, and the clamp that follows returns 0 when the widest item fits.
    horizontalOffset =
        barMin == barMax ? widest - view_.right : Scaled(widest - view_.right, barValue - barMin, barMax - barMin);
    horizontalOffset = std::max(horizontalOffset, 0);
    Layout();
}

// Walks backward and returns the first visible item that starts at or above the point; item
// heights are not checked. With tops at 0, 20 and 40, y 25 finds the second item and y 90 the
// third, so empty space below the list belongs to the last item.
CElement* CVList::ItemAtPoint(Point local) const
{
    if (local.x > view_.right || local.y > view_.bottom || local.x < 0 || local.x > width || local.y < 0)
        return nullptr;
    const std::vector<CElement*> items = Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if ((*item)->y <= local.y && (*item)->visible)
            return *item;
    return nullptr;
}

// Selects through SetValue, so ValueOps takes part, unlike a click in the base list. The owner is
// told to close even when the click hit no item and the value became -1.
void CComboBoxList::OnLeftClick(int px, int py)
{
    if ((listFlags & ListFlag::kClickSelects) == 0)
        return;
    CElement* item = ItemAtPoint({px, py});
    SetValue(item ? IndexOf(item) : -1);
    DrawHighlights();
    if (CElement* box = owner.Get()) {
        CElementValue closed = CElementValue::FromText(u"closed");
        box->Notify(this, closed, nullptr);
    }
}

// --- Rows ---

void CHList::Layout()
{
    int sum = 0;
    tallest = 0;
    for (CElement* item : Items()) {
        item->x = sum - horizontalOffset;
        item->y = -verticalOffset;
        sum += item->GetWidth();
        tallest = std::max(tallest, item->GetHeight());
    }
    widthSum = sum;
    BuildBars(sum, tallest, false);
    Invalidate();
}

void CHList::ScrollHorizontal(int /*barMin*/, int barValue, int barMax)
{
    // The maximum is the left end here: with a row 600 wide, view_.right 199 and a bar at 60 of
    // 100, the offset is 401 x 40 / 100, or 160.
    horizontalOffset = widthSum >= view_.right ? Scaled(widthSum - view_.right, barMax - barValue, barMax) : 0;
    Layout();
}

void CHList::ScrollVertical(int barMin, int barValue, int barMax)
{
    verticalOffset =
        barMin == barMax ? tallest - view_.bottom : Scaled(tallest - view_.bottom, barValue - barMin, barMax - barMin);
    verticalOffset = std::max(verticalOffset, 0);
    Layout();
}

// Works like the column version but along x: item heights are ignored, and the space right of the
// last visible item counts as that item.
CElement* CHList::ItemAtPoint(Point local) const
{
    if (local.x > view_.right || local.y > view_.bottom || local.y < 0 || local.y > height)
        return nullptr;
    const std::vector<CElement*> items = Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if ((*item)->x <= local.x && (*item)->visible)
            return *item;
    return nullptr;
}

Rect CHList::GetItemRect(const CElement* item) const
{
    // The box takes the list's height, not the item's, which matches ItemAtPoint accepting any y
    // within the view.
    return ClampToView({item->x, item->y, item->x + item->GetWidth(), item->y + height});
}

// --- Grid ---

CTableList::CTableList(int elementId, int atX, int atY, int w, int h, int tableColumns, int tableRows,
                       std::uint32_t flags, std::u16string_view verticalBarName, std::u16string_view horizontalBarName,
                       UiCallback selection, UiCallback drag)
    : CBaseList(elementId, atX, atY, w, h, flags, verticalBarName, horizontalBarName, selection, drag),
      columns(std::clamp(tableColumns, 0, kMaxTableSide)), rows(std::clamp(tableRows, 0, kMaxTableSide)),
      columnWidths(static_cast<std::size_t>(columns)), rowHeights(static_cast<std::size_t>(rows))
{
    // The width and height tables were sized from the clamped columns and rows, so those two
    // members must be declared ahead of the tables in the class.
    description = "element: table list";
}

// Changes how items wrap as well as the width table, because an item's cell is computed from its
// index and the column count. Layout then refills the zeroed widths.
void CTableList::SetColumns(int n)
{
    columns = std::clamp(n, 0, kMaxTableSide);
    columnWidths.assign(static_cast<std::size_t>(columns), 0);
    Layout();
}

void CTableList::SetRows(int n)
{
    rows = std::clamp(n, 0, kMaxTableSide);
    rowHeights.assign(static_cast<std::size_t>(rows), 0);
    Layout();
}

// Fills the grid row by row, with each column as wide as its widest item and each row as high as
// its tallest. Sizes are cleared first so that the grid can shrink. Measuring needs its own pass,
// since a later item may widen a column that already holds earlier ones.
void CTableList::Layout()
{
    std::fill(columnWidths.begin(), columnWidths.end(), 0);
    std::fill(rowHeights.begin(), rowHeights.end(), 0);
    const std::vector<CElement*> items = Items();
    // A table without columns or rows places nothing.
    if (columns == 0 || rows == 0)
        return;
    // Items beyond columns x rows have no cell and keep the position they had. The product is
    // taken in size_t, not int.
    const std::size_t placed = std::min(items.size(), static_cast<std::size_t>(columns) * rows);
    for (std::size_t at = 0; at < placed; ++at) {
        // With 3 columns, item 7 falls in column 1 (7 % 3) of row 2 (7 / 3).
        auto& w = columnWidths[at % static_cast<std::size_t>(columns)];
        auto& h = rowHeights[at / static_cast<std::size_t>(columns)];
        w = std::max(w, items[at]->GetWidth());
        h = std::max(h, items[at]->GetHeight());
    }
    for (std::size_t at = 0; at < placed; ++at) {
        const std::size_t column = at % static_cast<std::size_t>(columns);
        const std::size_t row = at / static_cast<std::size_t>(columns);
        const int left =
            std::accumulate(columnWidths.begin(), columnWidths.begin() + static_cast<std::ptrdiff_t>(column), 0);
        const int top = std::accumulate(rowHeights.begin(), rowHeights.begin() + static_cast<std::ptrdiff_t>(row), 0);
        // Centres the item in its cell: 30 wide in a column of 50 that starts at 100, it is placed
        // at 110 before scrolling.
        items[at]->x = (columnWidths[column] - items[at]->GetWidth()) / 2 + left - horizontalOffset;
        items[at]->y = (rowHeights[row] - items[at]->GetHeight()) / 2 + top - verticalOffset;
    }
    const int allWidth = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    const int allHeight = std::accumulate(rowHeights.begin(), rowHeights.end(), 0);
    const bool hadHorizontal = static_cast<bool>(horizontalBar);
    BuildBars(allWidth, allHeight, true);
    // ScrollHorizontal counts from the minimum here, so a newly built bar is moved from 100 to 0
    // to agree with a view at the left edge. A bar that existed before keeps its value.
    if (!hadHorizontal && horizontalBar)
        horizontalBar->SetAll(0, 0, 100);
    Invalidate();
}

void CTableList::ScrollVertical(int /*barMin*/, int barValue, int barMax)
{
    const int allHeight = std::accumulate(rowHeights.begin(), rowHeights.end(), 0);
    verticalOffset = std::max(Scaled(allHeight - view_.bottom, barMax - barValue, barMax), 0);
    Layout();
}

void CTableList::ScrollHorizontal(int barMin, int barValue, int barMax)
{
    const int allWidth = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    // Content narrower than the view yields a negative product, which becomes 0. A bar without a
    // range also gives 0, unlike in CVList.
    horizontalOffset = std::max(Scaled(allWidth - view_.right, barValue - barMin, barMax - barMin), 0);
    Layout();
}

// Returns the whole cell, not the item's own box, with right and bottom as its last pixels. It
// reads the sizes of the last Layout, so it is out of date after an add without relayout. An item
// without a cell gets an empty rect.
Rect CTableList::GetItemRect(const CElement* item) const
{
    const int index = IndexOf(item);
    if (index < 0 || columns == 0 || index / columns >= rows)
        return {};
    const std::size_t column = static_cast<std::size_t>(index % columns);
    const std::size_t row = static_cast<std::size_t>(index / columns);
    const int left =
        std::accumulate(columnWidths.begin(), columnWidths.begin() + static_cast<std::ptrdiff_t>(column), 0) -
        horizontalOffset;
    const int top =
        std::accumulate(rowHeights.begin(), rowHeights.begin() + static_cast<std::ptrdiff_t>(row), 0) - verticalOffset;
    return ClampToView({left, top, left + columnWidths[column] - 1, top + rowHeights[row] - 1});
}

// Tests cells, so a click in the margin around a centred item still finds it. GetItemRect looks up
// the index again for each item, so the cost grows with the square of the item count.
CElement* CTableList::ItemAtPoint(Point local) const
{
    if (local.x < 0 || local.y < 0 || local.x > view_.right || local.y > view_.bottom)
        return nullptr;
    for (CElement* item : Items()) {
        const Rect cell = GetItemRect(item);
        if (local.x >= cell.left && local.x <= cell.right && local.y >= cell.top && local.y <= cell.bottom)
            return item;
    }
    return nullptr;
}

// The drag argument is ignored and null goes to the base, so OnLeftDrag finds no drag callback
// from this constructor.
CVGCategorizedList::CVGCategorizedList(int elementId, int atX, int atY, int w, int h, std::uint32_t flags,
                                       std::u16string_view verticalBarName, std::u16string_view horizontalBarName,
                                       UiCallback selection, UiCallback /*drag*/)
    : CVList(elementId, atX, atY, w, h, flags, verticalBarName, horizontalBarName, selection, nullptr)
{
    description = "element vg categorized list";
}

// A category is the run of items after its header up to the next header or the end, so membership
// depends on list order alone. The element passed must be a CategoryHeader; if it is not in this
// list, only its expanded state changes.
void CVGCategorizedList::ApplyHeader(CElement* header, bool expanded)
{
    header->As<CategoryHeader>()->SetExpanded(expanded);
    const std::vector<CElement*> items = Items();
    auto at = std::find(items.begin(), items.end(), header);
    if (at == items.end())
        return;
    for (++at; at != items.end() && !(*at)->Is<CategoryHeader>(); ++at) {
        if (expanded)
            (*at)->Show();
        else
            (*at)->Hide();
    }
}

void CVGCategorizedList::Layout()
{
    // The headers are applied before each placement, so an item added under a collapsed header is
    // hidden as well.
    for (CElement* item : Items())
        if (auto* header = item->As<CategoryHeader>())
            ApplyHeader(item, header->IsExpanded());
    CVList::Layout();
}

// Handles a header being opened or closed while trying to keep the scroll position; other messages
// go on to CVList.
bool CVGCategorizedList::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender->id == kHeaderToggleId && from != nullptr && from->Is<CategoryHeader>()) {
        const std::vector<CElement*> items = Items();
        // The first item's y is the negated scroll offset. It is read before the header changes
        // anything, to serve as the position to restore.
        const int firstY = items.empty() ? 0 : items.front()->y;
        ApplyHeader(from, message.value == 0);
        int total = 0;
        for (CElement* item : Items())
            total += item->GetHeight();
        const int room = total - GetViewRect().bottom;
        // Converts the old offset to the bar's scale for the new height. With firstY -150, a total
        // of 399 and a view bottom of 99, room is 300 and place is -50, so the bar goes to 50,
        // which CVList::ScrollVertical turns back into 150. If everything fits, place is 0 and the
        // bar goes to 100, the top.
        const int place = room > 0 ? firstY * 100 / room : 0;
        if (CElement* bar = verticalBar.Get()) {
            bar->SetValue(1);
            bar->SetValue(place + 100);
        }
        // Needed even without a bar, since the items below the header still have to move.
        Layout();
        return true;
    }
    return CVList::Notify(sender, message, from);
}
