/*
 * Draws the contents of a container into the element's own buffer and turns the mouse into
 * hovering, clicking, using, picking up and planning a drop. Drawing and hit testing share
 * ShownItems and GetItemRect, so what is seen is what is hit. Items are remembered by serial and
 * looked up at each use: hoveredSerial follows the mouse, pressedSerial lasts from the press to
 * the click. The gump variant replaces only size, pixel test, drawing and Refresh.
 */
#include "client3d/windows/game/items/container_element.h"

#include <utility>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "data/tile_data.h"
#include "pixels/gump_art.h"
#include "world/items/container_rules.h"
#include "world/items/container_tables.h"
#include "world/items/item_picture.h"
#include "world/object_actions.h"
#include "world/objects/container.h"
#include "world/objects/layer.h"
#include "world/objects/player_mobile.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

/// What the window is told after each redraw, so that its resource counter follows the contents.
constexpr int kContentsDrawn = 'g';

Serial ChooseContainer(int elementId, const CItem* container)
{
    // A given container wins. Without one, only the element with the player backpack's id finds a
    // container for itself; the others get 0 and show nothing.
    if (container != nullptr)
        return container->GetSerial();
    if (elementId != ContainerId::kPlayerBackpack || WorldObjects::Get().player == nullptr)
        return 0;
    const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack);
    return backpack != nullptr ? backpack->GetSerial() : 0;
}

CUnicodeString AmountText(const CItem& item)
{
    // An item that does not stack reads 1 whatever its amount holds.
    const bool counted = TileFlags{item.GetTileFlags()}.Has(TileFlag::Stackable) && item.amount > 1;
    return UniStrFromAscii(std::to_string(counted ? item.amount : 1));
}

// Reads the id, then x, y, width and height as expressions. The container comes from the serial of
// the window being built; with 0, or an object that is not known, ChooseContainer decides.
template <class Element>
void MakeContainerElement(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const CItem* container = c.serial != 0 ? FindObjectBySerial(c.serial) : nullptr;
    c.Attach(std::make_unique<Element>(elementId, c.Expr(xs), c.Expr(ys), container, c.Expr(ws), c.Expr(hs)));
}

} // namespace

Point GetContentCorner(GraphicId containerGraphic)
{
    return GetContainerItemArea(GetContainerGumpArt(containerGraphic)).Origin();
}

CContainerElement::CContainerElement(int elementId, int atX, int atY, const CItem* container, int w, int h)
{
    description = "Element: Container Gump";
    id = elementId;
    x = atX;
    y = atY;
    containerSerial = ChooseContainer(elementId, container);
    // For an unknown container the corner keeps its initial value.
    if (const CItem* shown = FindObjectBySerial(containerSerial))
        contentCorner = GetContentCorner(shown->graphic);
    width = initialWidth = w;
    height = h;
    CreateBuffer();
    RegisterReference(containerSerial);
    MarkForRedraw();
}

std::vector<CItem*> CContainerElement::ShownItems() const
{
    std::vector<CItem*> shown;
    if (const CContainer* container = FindContainer(containerSerial))
        for (CItem* item : container->GetContents())
            if (IsShownInContainer(*item))
                shown.push_back(item);
    return shown;
}

Size CContainerElement::GetItemSize(const CItem& item) const
{
    return ItemPicture(item).GetSize();
}

bool CContainerElement::HasPixelAt(const CItem& item, Point inPicture) const
{
    return ItemPicture(item).HitTest(inPicture);
}

void CContainerElement::DrawItem(const CItem& item, Point at, bool hovered)
{
    ItemPicture(item).Draw(Pixels(), at, hovered);
}

std::optional<Rect> CContainerElement::GetItemRect(const CItem& item) const
{
    const Size size = GetItemSize(item);
    // Without a size there is no rectangle, so such an item is neither drawn nor hit.
    if (size.IsEmpty())
        return std::nullopt;
    // Item positions count from the container's picture, not from this element: an item at (60,
    // 80) with the corner at (44, 65) stands at (16, 15) here, before it is fitted into the
    // element.
    const Point place = Point{item.x, item.y} - contentCorner;
    return Rect::At(ClampItemPosition(place, size, Rect{0, 0, width, height}), size);
}

CItem* CContainerElement::ItemAt(Point local) const
{
    if (!Rect{0, 0, width, height}.Contains(local))
        return nullptr;
    // The list runs from the topmost item down, so the first hit is the one seen on top.
    // Transparent pixels let the search go on to the items below.
    for (CItem* item : ShownItems())
        if (const std::optional<Rect> rect = GetItemRect(*item); rect && HasPixelAt(*item, local - rect->Origin()))
            return item;
    return nullptr;
}

void CContainerElement::DrawContents()
{
    redrawPending_ = false;
    buffer_.Clear();
    const std::vector<CItem*> items = ShownItems();
    // The topmost last.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (const std::optional<Rect> rect = GetItemRect(**item))
            DrawItem(**item, rect->Origin(), (*item)->GetSerial() == hoveredSerial);
    drawn = false;
    Invalidate();
}

void CContainerElement::Refresh()
{
    DrawContents();
    const bool empty = ShownItems().empty();
    if (Parent() != nullptr)
        Parent()->Notify(this, {min, value, max, kContentsDrawn, {}}, nullptr);
    const Point mouse = GetMousePosition();
    // After a redraw another item may lie under a mouse that has not moved, so the move is played
    // again. This settles, since Hover asks for a redraw only when the item changes.
    if (!empty && HitTestInterface(mouse.x, mouse.y, nullptr, false, false) == this) {
        Point local = mouse;
        ScreenToLocal(local.x, local.y);
        OnMouseMove(local.x, local.y, 0, 0);
    }
}

void CContainerElement::Tick()
{
    // DrawContents clears the flag, so one redraw answers all the requests made since the last
    // tick.
    if (redrawPending_)
        Refresh();
}

void CContainerElement::Hover(Serial item)
{
    // Stores the new serial and compares the old one; moving about over the same item ends here,
    // without a redraw or a new properties hover.
    if (std::exchange(hoveredSerial, item) == item)
        return;
    MarkForRedraw();
    CElement* amount = HoveredAmountText();
    const CItem* hovered = item != 0 ? FindObjectBySerial(item) : nullptr;
    if (amount != nullptr)
        amount->SetDisplayText(hovered != nullptr ? AmountText(*hovered) : CUnicodeString());
    if (item != 0)
        BeginItemPropsHover(item);
    else
        EndItemPropsHover();
}

CElement* CContainerElement::HoveredAmountText()
{
    // The window lays out its text beside this element, often after it, so it is looked for at the first hover.
    CElement* root = GetRoot();
    // The root is noted even if no such text is found, so the search runs once for each root and
    // not at every hover.
    if (amountTextRoot_.Get() != root) {
        amountTextRoot_ = root;
        TakeDescendant(amountText_, *root, ContainerId::kHoveredAmount);
    }
    return amountText_.Get();
}

void CContainerElement::OnMouseMove(int px, int py, int /*dx*/, int /*dy*/)
{
    const CItem* item = ItemAt({px, py});
    Hover(item != nullptr ? item->GetSerial() : 0);
}

void CContainerElement::OnMouseEnter()
{
    Point local = GetMousePosition();
    ScreenToLocal(local.x, local.y);
    OnMouseMove(local.x, local.y, 0, 0);
}

void CContainerElement::OnMouseLeave()
{
    Hover(0);
}

void CContainerElement::OnLeftDown(int px, int py)
{
    // A press that no click has used up yet keeps its item.
    if (pressedSerial == 0)
        pressedSerial = hoveredSerial;
    // From empty space the window itself is dragged.
    if (pressedSerial == 0 && Parent() != nullptr)
        Parent()->OnLeftDown(px + x, py + y);
}

void CContainerElement::OnLeftClick(int px, int py)
{
    // Taken and cleared in one step, so a press serves one click. If the item has gone since,
    // nothing happens.
    CItem* item = FindObjectBySerial(std::exchange(pressedSerial, 0));
    if (item != nullptr)
        SingleClickInWindow(*this, {px, py}, [item] { OnWorldObjectClick(item); });
}

void CContainerElement::OnLeftDoubleClick(int px, int py)
{
    if (IsTargetMode())
        return;
    CItem* item = FindObjectBySerial(pressedSerial);
    // The item is used only if the mouse is still on the one pressed; otherwise this counts as a
    // single click.
    if (item != nullptr && pressedSerial == hoveredSerial)
        UseObject(*item);
    else
        OnLeftClick(px, py);
    pressedSerial = 0;
}

void CContainerElement::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // The drag takes the item under the mouse, not the pressed one. From the other side's offer
    // nothing can be taken, and in target mode the item stays too.
    if (CItem* item = FindObjectBySerial(hoveredSerial)) {
        if (IsTheirOffer()) {
            hoveredSerial = 0;
            Refresh();
            return;
        }
        if (IsTargetMode())
            return;
        // Forgotten, so that letting the button go after the drag is no click on the item.
        pressedSerial = 0;
        // The item leaves the window with the mouse: its properties go with the hover.
        Hover(0);
        PickUpFromWindow(*item);
        Refresh();
        return;
    }
    if (Parent() != nullptr)
        Parent()->OnLeftDrag(grabX + x, grabY + y, dx, dy);
    else
        MoveBy(dx, dy);
}

bool CContainerElement::OnRightClick(int px, int py)
{
    return Parent() != nullptr && Parent()->OnRightClick(px + x, py + y);
}

bool CContainerElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag ||
           event == ElementEvent::kUpdate;
}

bool CContainerElement::HitTest(int px, int py, bool /*force*/)
{
    // Empty space counts as well, so leaving an item for the gap beside it still arrives as a
    // mouse move and ends the hover.
    return visible && px >= 0 && py >= 0 && px < width && py < height;
}

void CContainerElement::OnClosing()
{
    // The properties hover was begun by this element and has to be ended with it.
    if (hoveredSerial != 0)
        EndItemPropsHover();
}

bool CContainerElement::IsTheirOffer() const
{
    return id == ContainerId::kTheirOffer && Parent() != nullptr && Parent()->id == ContainerId::kTradeWindow;
}

DropPlan CContainerElement::PlanDrop(Point local, Size picture) const
{
    const CItem* container = FindObjectBySerial(containerSerial);
    if (container == nullptr || IsTheirOffer())
        return std::nullopt;
    // The reverse of GetItemRect: the point is fitted into the element, then the corner is added,
    // so (16, 15) with the corner at (44, 65) becomes (60, 80). The item under the drop is looked
    // up at the point as given, before the fitting.
    const Point place = ClampItemPosition(local, picture, Rect{0, 0, width, height}) + contentCorner;
    return PlanDropInContainer(*container, place, ItemAt(local));
}

Size CGumpContainerElement::GetItemSize(const CItem& item) const
{
    const Size one = GetGumpArtSize(item.graphic - kFirstPieceGraphic);
    if (one.IsEmpty())
        return {};
    const int extra = item.IsDrawnDoubled() ? kStackOffset.x : 0;
    return {one.width + extra, one.height + extra};
}

bool CGumpContainerElement::HasPixelAt(const CItem& item, Point inPicture) const
{
    const GumpArtId art = item.graphic - kFirstPieceGraphic;
    const bool doubled = item.IsDrawnDoubled();
    // The second copy is drawn shifted by the stack offset, so taking the offset away from the
    // point finds the matching pixel in the same art.
    return GetGumpArtPixel(art, inPicture) != 0 || (doubled && GetGumpArtPixel(art, inPicture - kStackOffset) != 0);
}

void CGumpContainerElement::DrawItem(const CItem& item, Point at, bool hovered)
{
    const GumpArtId art = item.graphic - kFirstPieceGraphic;
    const PixelOp op = hovered ? KeyedHueOp(kHoveredItemHue) : CopyPixelRowTransparent();
    ::DrawGumpArt(Pixels(), at, art, op);
    if (item.IsDrawnDoubled())
        ::DrawGumpArt(Pixels(), at + kStackOffset, art, op);
}

// The base's second look under the mouse is left out too, so here the hover changes only in the
// mouse handlers.
void CGumpContainerElement::Refresh()
{
    // Without the notice to the window, which keeps no counter for these.
    DrawContents();
}

void ContainerKeyword(BuildContext& context, DefScanner& arguments)
{
    MakeContainerElement<CContainerElement>(context, arguments);
}

void GumpContainerKeyword(BuildContext& context, DefScanner& arguments)
{
    MakeContainerElement<CGumpContainerElement>(context, arguments);
}
