/*
 * Draws the held item at the mouse and decides where it goes when let go. ShowHeldItemCursor picks
 * the look, opens the cursor and starts a drag with it, so the release reaches OnLeftUp;
 * PlanDropAt then searches what lies beneath and its plan goes to DropHeldItem. What is held lives
 * in ObjectActions, and the cursor reads it from there for its picture and size. The cursor
 * refuses hits, so that it doesn't hide the target under it.
 */
#include "client3d/windows/game/items/held_item.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/game/status/status_gump.h"
#include "pixels/gump_art.h"
#include "seam/world_presenter.h"
#include "world/items/item_picture.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

ItemPicture HeldPicture()
{
    const HeldItem& held = ObjectActions::Get().held;
    return ItemPicture::Of(held.displayGraphic, held.displayHue, held.amount, held.increment);
}

bool IsShownOnBoard(Serial container)
{
    // Serial 0 stands for no container and must not be searched for.
    if (container == 0)
        return false;
    for (CElement* e = FindBoundElement(nullptr, {container}); e != nullptr; e = FindBoundElement(e, {container}))
        if (e->As<CGumpContainerElement>() != nullptr && !e->IsClosed())
            return true;
    return false;
}

GumpArtId BoardPieceArt()
{
    // Pieces are numbered from the first piece's graphic: 11369 gives gump art 0, 11372 gives 3.
    return ObjectActions::Get().held.graphic - CGumpContainerElement::kFirstPieceGraphic;
}

/// How many lines from the start of a run are empty, and how many from its end; all of them when it is empty.
template <class IsEmpty>
std::pair<int, int> EmptyEdges(int count, IsEmpty isEmpty)
{
    int first = 0;
    while (first < count && isEmpty(first))
        ++first;
    if (first == count)
        return {count, count};
    // This loop needs no bound, because a line that isn't empty is known to exist by now.
    int last = 0;
    while (isEmpty(count - 1 - last))
        ++last;
    return {first, last};
}

// The shift from the middle of the visible part to the middle of the whole side, plus one. A side
// of 44 with margins of 10 and 4 shows 30 pixels: 22 - 15 - 10 + 1 = -2. Equal margins of 7 give
// 1, and so does a wholly empty side of 44, whose margins are both 44.
int CentreShift(int side, std::pair<int, int> margins)
{
    return side / 2 - (side - margins.first - margins.second) / 2 - margins.first + 1;
}

} // namespace

Point VisibleCentreOffset(Surface picture)
{
    const Rect area = picture.Clip();
    // Columns and rows are counted from 0 by EmptyEdges, so the corner of the clip is added to
    // reach the pixel.
    const auto columnEmpty = [&](int column) {
        for (int row = area.top; row < area.bottom; ++row)
            if (picture.Get({area.left + column, row}) != kTransparent)
                return false;
        return true;
    };
    const auto rowEmpty = [&](int row) {
        for (int column = area.left; column < area.right; ++column)
            if (picture.Get({column, area.top + row}) != kTransparent)
                return false;
        return true;
    };
    const Size size = area.GetSize();
    return {CentreShift(size.width, EmptyEdges(size.width, columnEmpty)),
            CentreShift(size.height, EmptyEdges(size.height, rowEmpty))};
}

CHeldItemCursor::CHeldItemCursor(Look look) : look_(look)
{
    description = look == Look::BoardPiece ? "element : icon item (gumpart)" : "element: item icon";
    const Size size = PictureSize();
    // An item without a picture still gets a buffer of one pixel.
    width = initialWidth = std::max(size.width, 1);
    height = std::max(size.height, 1);
    CreateBuffer();
    if (look == Look::BoardPiece) {
        ::DrawGumpArt(Pixels(), {}, BoardPieceArt());
    } else {
        HeldPicture().Draw(Pixels(), {});
        // Measured from the pixels just drawn, so the drawing has to come first. A board piece
        // skips this and keeps the offset it started with.
        grabOffset_ = VisibleCentreOffset(Pixels());
    }
    Invalidate();
    FollowMouse();
    SetContainer(nullptr);
}

Size CHeldItemCursor::PictureSize() const
{
    return look_ == Look::BoardPiece ? GetGumpArtSize(BoardPieceArt()) : HeldPicture().GetSize();
}

void CHeldItemCursor::FollowMouse()
{
    const Point mouse = GetMousePosition();
    // Puts the middle of the picture at the mouse; PlanDropAt works back to the corner in the same
    // way.
    x = mouse.x - width / 2;
    y = mouse.y - height / 2;
}

void CHeldItemCursor::Animate()
{
    // Repeated at each animation step, so the item keeps up without a drag event and stays above
    // windows opened or raised meanwhile.
    FollowMouse();
    BringToFront();
    CElement::Animate();
}

void CHeldItemCursor::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    FollowMouse();
}

bool CHeldItemCursor::HitTest(int /*px*/, int /*py*/, bool /*force*/)
{
    return false;
}

// Climbs from the element under the mouse through its parents, and the first that knows what to do
// decides; a container element thus answers before the window around it. An empty plan means that
// the place takes nothing.
DropPlan CHeldItemCursor::PlanDropAt(Point mouse) const
{
    const Size picture = PictureSize();
    CElement* under = HitTestInterface(mouse.x, mouse.y, this, true, false);
    const CElement* world = nullptr;
    for (CElement* e = under; e != nullptr; e = e->Parent()) {
        if (e->showsWorld || e == Interface().gameViewElement) {
            world = e;
            break;
        }
        if (const auto* paperdoll = e->As<CInterfacePaperdollGump>()) {
            const CMobile* wearer = FindMobile(paperdoll->mobile);
            return wearer != nullptr ? PlanDropOnPaperdoll(*wearer, nullptr) : std::nullopt;
        }
        if (const auto* contents = e->As<CContainerElement>()) {
            // The drop is planned from the picture's corner, not from the mouse. With the mouse at
            // (300, 200), a picture of 44 by 30 and an offset of (-2, 1), the corner is (276, 186)
            // on the screen, then made local to the element.
            Point corner = mouse - Point{picture.width / 2, picture.height / 2} + grabOffset_;
            e->ScreenToLocal(corner.x, corner.y);
            return contents->PlanDrop(corner, picture);
        }
        // A window that stands for an object, such as a status bar, hands the item to that object.
        if (const auto* window = e->As<CInterfaceObjectGump>()) {
            const CItem* object = window->GetObject();
            return object != nullptr ? PlanDropOnObject(*object) : std::nullopt;
        }
    }
    // Over a window that takes nothing the item goes back.
    if (under != nullptr && world == nullptr)
        return std::nullopt;
    // Picking wants a point relative to the view. With no element under the mouse, the position of
    // the game window takes the place of the element's.
    const Point inView = mouse - (world != nullptr ? world->ScreenPosition() : GetGameWindowScreenPos());
    CDrawable* picked = WorldPresenter::Get().PickObjectAtPoint(inView, true);
    return picked != nullptr ? PlanDropInWorld(*picked) : std::nullopt;
}

void CHeldItemCursor::OnLeftUp(int /*px*/, int /*py*/)
{
    // With no pick-up pending there is nothing to drop, and the cursor just closes.
    if (!ObjectActions::Get().pickUpPending)
        return CloseElement(this);
    DropHeldItem(PlanDropAt(GetMousePosition()));
}

CHeldItemCursor* ShowHeldItemCursor()
{
    // A stack whose amount was asked for is picked up from the amount box, after the board's drag has ended: where
    // it lay tells then.
    const CElement* dragged = Interface().draggedElement;
    // Either sign is enough: the element being dragged is a board, or the item's former container
    // is open on one.
    const bool offBoard = (dragged != nullptr && dragged->Is<CGumpContainerElement>()) ||
                          IsShownOnBoard(ObjectActions::Get().held.formerParent);
    auto* cursor =
        OpenOnDesktop<CHeldItemCursor>(offBoard ? CHeldItemCursor::Look::BoardPiece : CHeldItemCursor::Look::Art);
    // The held item takes the mouse: the release, or the next click, lets it go.
    BeginElementDrag(cursor);
    return cursor;
}

CHeldItemCursor* FindHeldItemCursor()
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* cursor = e->As<CHeldItemCursor>(); cursor != nullptr && !e->IsClosed())
            return cursor;
    return nullptr;
}
