/*
 * Gives interface windows their common behaviour: dragging, closing, sounds, resizing, minimizing,
 * modality and a cached way of drawing. Mouse input on a nested gump is passed up with shifted
 * coordinates until the top-level one acts on it. In collapse mode a gump keeps a copy of its own
 * background, restores only the dirty rectangles from it, redraws the children there and then
 * shows itself or blends into its owner. Changing the layout closes the children and builds them
 * again from a definition. The modal gump and the focus root are shared through InterfaceState, so
 * closing must clear them.
 */
#include "client3d/windows/interface_gump.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/input_line.h"

namespace {

constexpr Pixel kOpaqueBit = 0x8000;
constexpr int kMinimizedColumnStep = 155;
constexpr int kMinimizedRowStep = 60;
constexpr Point kFirstMinimizedCell{30, 60};
constexpr int kMinimizedTries = 12;

// True when at least one of the given flags is set, so callers can test several reasons at once.
bool Blocks(const GumpProperties& props, std::uint32_t flags)
{
    return (props.flags & flags) != 0;
}

} // namespace

CInterfaceGump::CInterfaceGump(Serial serial)
{
    description = "interface gump";
    closable = true;
    ElementRefList::Add(this, serial);
}

void CInterfaceGump::OnClosing()
{
    InterfaceState& state = Interface();
    // The shared state must not go on naming a gump that is closing, or later input would still be
    // steered by it.
    if (state.modalGump == this)
        state.modalGump = nullptr;
    if (state.keyboardFocusRoot == this)
        state.keyboardFocusRoot = nullptr;
    if (props.closeSound >= 0)
        Host().PlaySound(props.closeSound);
}

void CInterfaceGump::ClearBuffer()
{
    // The saved copy was taken from the old buffer. Dropping the mark makes the next collapsed
    // draw take a new one; CreateBuffer does the same.
    hasSavedCopy_ = false;
    CElement::ClearBuffer();
}

void CInterfaceGump::CreateBuffer()
{
    hasSavedCopy_ = false;
    CElement::CreateBuffer();
}

void CInterfaceGump::OnLeftDown(int px, int py)
{
    if (Parent() != nullptr) {
        // Adding this gump's own offset turns the point into the parent's coordinates, so a press
        // at 5 in a child at 20 reaches the parent as 25.
        Parent()->OnLeftDown(px + x, py + y);
        return;
    }
    if (!Blocks(props, GumpProperties::kNoMoveToFront))
        BringToFront();
}

void CInterfaceGump::OnLeftUp(int px, int py)
{
    if (Parent() != nullptr)
        Parent()->OnLeftUp(px + x, py + y);
}

void CInterfaceGump::OnLeftClick(int px, int py)
{
    if (Parent() != nullptr)
        Parent()->OnLeftClick(px + x, py + y);
}

void CInterfaceGump::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // Tested before the parent is asked, so a locked nested gump also stops a drag that would have
    // moved its movable parent.
    if (Blocks(props, GumpProperties::kLocked | GumpProperties::kFixed) || Interface().modalGump == this)
        return;
    if (Parent() != nullptr) {
        Parent()->OnLeftDrag(grabX + x, grabY + y, dx, dy);
        return;
    }
    const Point grab = Point{grabX, grabY} + ScreenPosition();
    const Point mouse = GetMousePosition();
    const Size screen = Host().ScreenSize();
    // Gives the movement that brings the grabbed point to the mouse, held to the screen. On a
    // width of 800 with the point at 780, a mouse at 810 gives 20, and a mouse at -5 gives -780.
    const auto step = [](int at, int grabbed, int size) {
        if (at >= size)
            return size - grabbed;
        if (at < 0)
            return -grabbed;
        return at - grabbed;
    };
    MoveBy(step(mouse.x, grab.x, screen.width), step(mouse.y, grab.y, screen.height));
    // Done after the move, since the children are fitted by where the gump now stands. The dockers
    // are told last, when the position is settled.
    FitChildrenToScreen(this, std::nullopt);
    NotifyDockers("moved");
}

void CInterfaceGump::OnLeftDragEnd()
{
    NotifyDockers("lock");
}

bool CInterfaceGump::OnRightClick(int px, int py)
{
    if (Parent() != nullptr)
        return Parent()->OnRightClick(px + x, py + y);
    if (Blocks(props, GumpProperties::kNoClose | GumpProperties::kKeepOpen))
        return false;
    // Both hooks run before the gump is closed, because the second one is given the gump itself.
    // They are skipped when the flags above refuse the close.
    if (const auto& closing = Interface().registry.closingByPlayer)
        closing();
    if (const auto& closed = Interface().registry.closedByPlayer)
        closed(*this);
    CloseElement(this);
    return true;
}

bool CInterfaceGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Only direct children count here, so a grip or minimize button inside a nested gump does not
    // act on this one.
    if (message.kind == CElementValue::kSubmitted && sender != nullptr && sender->Parent() == this) {
        if (sender->id == ElementId::kResizeGrip && (props.minWidth != 0 || props.minHeight != 0)) {
            // The resizer has no parent and is dragged at once; it takes over the mouse movement
            // that began on the grip.
            auto* resizer = CElement::Adopt(nullptr, std::make_unique<CResizer>(this));
            BeginElementDrag(resizer);
            return true;
        }
        if (sender->id == ElementId::kMinimize) {
            Minimize();
            return true;
        }
        if (sender->id == ElementId::kRestore) {
            Restore();
            return true;
        }
    }
    return CElement::Notify(sender, message, from);
}

bool CInterfaceGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDrag && !Blocks(props, GumpProperties::kLocked | GumpProperties::kFixed);
}

void CInterfaceGump::Animate()
{
    // The sound waits for the first animation step, and setting it to -1 makes it play once.
    if (props.openSound >= 0) {
        Host().PlaySound(props.openSound);
        props.openSound = -1;
    }
    CElement::Animate();
}

bool CInterfaceGump::HitTest(int px, int py, bool force)
{
    if (!visible || minimized || inputLocked)
        return false;
    // A point hits where the gump's own pixel is not zero. Over transparent pixels the children
    // are tried, each in its own coordinates.
    if (px >= 0 && py >= 0 && px < width && py < height && Buffer().At({px, py}) != 0)
        return true;
    for (CElement* child = FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->HitTest(px - child->x, py - child->y, force))
            return true;
    return false;
}

void CInterfaceGump::InvalidateChildRect(const Rect& rect)
{
    // Only a gump in collapse mode keeps its own list. The owner is told in either case, with the
    // rectangle shifted into its coordinates: a gump 20 right of its owner passes left edge 5 on
    // as 25.
    if (props.collapseMode)
        dirtyList.push_back(rect);
    if (CElement* owner = GetOwningGump()) {
        const Point shift = ScreenPosition() - owner->ScreenPosition();
        owner->InvalidateChildRect(rect.Moved(shift));
    }
}

bool CInterfaceGump::DirtyListIntersects(const Rect& rect) const
{
    return std::any_of(dirtyList.begin(), dirtyList.end(), [&rect](const Rect& dirty) { return dirty.Overlaps(rect); });
}

void CInterfaceGump::Draw(const std::optional<Rect>& clip)
{
    if (!visible || minimized)
        return;
    if (!props.collapseMode) {
        CElement::Draw(clip);
        return;
    }
    DrawCollapsed(clip);
}

void CInterfaceGump::ShowOwnQuad(const std::optional<Rect>& clip)
{
    DrawSelf(clip);
}

/// Drops each rectangle that lies inside another; of equal ones the first stays.
static std::vector<Rect> WithoutCoveredRects(const std::vector<Rect>& rects)
{
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < rects.size() && !inside; ++j) {
            if (i == j)
                continue;
            const Rect& a = rects[i];
            const Rect& b = rects[j];
            // A rectangle lies inside another when their intersection is the rectangle itself. For
            // two equal ones the index decides, so the one at index 1 is dropped in favour of
            // index 0 and not both.
            const bool contained = a.Intersect(b) == a;
            inside = contained && (a != b || j < i);
        }
        if (!inside)
            kept.push_back(rects[i]);
    }
    return kept;
}

void CInterfaceGump::DrawCollapsed(const std::optional<Rect>& clip)
{
    // The copy is taken before the children are drawn below; taken later, it would hold their
    // pixels, and restoring it could not erase them.
    if (!hasSavedCopy_)
        SaveCollapsedCopy();
    // A gump not yet drawn replaces its list with one rectangle over its full size.
    if (!drawn)
        dirtyList = {Rect{0, 0, width, height}};
    RestoreDirtyFromCopy();
    const Point screen = ScreenPosition();
    // The loop works on a copy, so it stays valid even if a child invalidates an area while
    // drawing and the list grows.
    const std::vector<Rect> rects = dirtyList;
    if (rects.empty())
        DrawChildren(std::nullopt);
    else
        for (const Rect& dirty : rects)
            DrawChildren(dirty.Moved(screen));
    // A collapsible gump with an owner is merged into the owner's pixels; otherwise it shows its
    // own quad and starts with an empty list.
    if (CElement* owner = collapsible ? GetOwningGump() : nullptr)
        return BlendIntoOwner(*owner, screen, clip);
    ShowOwnQuad(clip);
    dirtyList.clear();
}

void CInterfaceGump::SaveCollapsedCopy()
{
    savedCopy_.Reset({width, height});
    const Surface from = Pixels();
    const Surface to = savedCopy_.View();
    // Both limits are needed: the buffer may be smaller than the gump, and pixels beyond it must
    // not be read.
    for (int row = 0; row < height && row < from.Clip().bottom; ++row)
        for (int column = 0; column < width && column < from.Clip().right; ++column) {
            // Zero stays transparent and other pixels gain the opaque bit, so 0x1234 is saved as
            // 0x9234.
            const Pixel p = *from.Address({column, row});
            *to.Address({column, row}) = p != 0 ? static_cast<Pixel>(p | kOpaqueBit) : Pixel{0};
        }
    hasSavedCopy_ = true;
}

void CInterfaceGump::RestoreDirtyFromCopy()
{
    const Rect copyArea = Rect::At({}, savedCopy_.GetSize());
    // Rectangles wholly outside the copy go first, then covered ones, so no area is restored and
    // redrawn twice on account of a larger one.
    std::erase_if(dirtyList, [&](const Rect& r) { return !r.Overlaps(copyArea); });
    dirtyList = WithoutCoveredRects(dirtyList);
    for (const Rect& dirty : dirtyList) {
        // Cut to both the copy and the present pixels, as the row copy below does no bounds
        // checking.
        const Rect area = dirty.Intersect(copyArea).Intersect(Pixels().Clip());
        for (int row = area.top; row < area.bottom; ++row)
            std::copy_n(savedCopy_.View().Address({area.left, row}), area.Width(), Pixels().Address({area.left, row}));
        // Restored pixels have lost their children, so BlendIntoOwner must not skip this gump as
        // already drawn.
        drawn = false;
    }
}

void CInterfaceGump::BlendIntoOwner(CElement& owner, Point screen, const std::optional<Rect>& clip)
{
    const Point at = screen - owner.ScreenPosition();
    Rect area = Rect::At(at, {width, height}).Intersect({0, 0, owner.width, owner.height});
    // Nothing is copied when the owner has no dirty area here and this gump is unchanged since its
    // last blend.
    if (!owner.DirtyListIntersects(area) && drawn)
        return;
    // The clip is in screen coordinates and is moved into the owner's before it is applied.
    if (clip)
        area = area.Intersect(clip->Moved(-owner.ScreenPosition()));
    const Surface target = owner.Pixels();
    const Rect cut = area.Intersect(target.Clip());
    for (int row = cut.top; row < cut.bottom; ++row)
        for (int column = cut.left; column < cut.right; ++column) {
            // The loop runs in the owner's coordinates; subtracting the gump's place there gives
            // its own pixel. Zero pixels leave the owner's picture showing through.
            const Pixel p = Buffer().At(Point{column, row} - at);
            if (p != 0)
                *target.Address({column, row}) = p | kOpaqueBit;
        }
    drawn = true;
    // The owner's pixels have changed, so it has to be drawn again as well.
    owner.drawn = false;
}

void CInterfaceGump::ReloadLayout(std::u16string_view layout)
{
    ClearBuffer();
    // The old children go before the build adds new ones; otherwise both layouts would stand in
    // the gump together.
    for (CElement* child : Children())
        CloseElement(child);
    const CUnicodeString layoutName(layout);
    BuildFromInterfaceDef(this, layoutName, GetElementSerial(this), BuildFlag::kKeepX | BuildFlag::kKeepY);
}

void CInterfaceGump::NextAltLayout()
{
    if (props.altLayouts.empty())
        return;
    // Steps round the list: with three layouts, index 2 is followed by 0. With one layout the
    // index stays the same and nothing is rebuilt.
    const int next = (props.currentAltLayout + 1) % static_cast<int>(props.altLayouts.size());
    if (next == props.currentAltLayout)
        return;
    props.currentAltLayout = next;
    ReloadLayout(props.altLayouts[static_cast<std::size_t>(next)]);
}

bool CInterfaceGump::ResizeTo(int w, int h)
{
    // A minimum of 0 means that the dimension cannot be resized; with both at 0 the gump is left
    // untouched and the answer is false.
    if (props.minWidth == 0 && props.minHeight == 0)
        return false;
    CElement::ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    int flags = 0x13;
    if (props.minHeight != 0) {
        height = std::max(h, props.minHeight);
        flags = 0x1B;
    }
    if (props.minWidth != 0) {
        // The requested size is raised to the minimum: 150 asked with a minimum of 200 gives 200.
        // The flag keeps the build from replacing that width with the layout's own.
        width = std::max(w, props.minWidth);
        flags |= BuildFlag::kKeepWidth;
    }
    const CUnicodeString layout = definitionName;
    BuildFromInterfaceDef(this, layout, GetElementSerial(this), flags);
    return true;
}

void CInterfaceGump::Minimize()
{
    if (props.minimizedLayout.empty() || minimized)
        return;
    // The gump is hidden, not closed, so its children and state remain; a small separate gump
    // stands for it on the desktop.
    OpenOnDesktop<CMinimizedGump>(this, props.minimizedLayout);
    minimized = true;
}

void CInterfaceGump::Restore()
{
    if (minimized)
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (e->IsMinimizedGumpOf(this)) {
                CloseElement(e);
                // The search ends here, because closing the element may take it out of the list
                // being walked.
                break;
            }
    // Cleared even if no small gump was found, so the gump cannot stay hidden without one.
    minimized = false;
}

void CInterfaceGump::MakeModal()
{
    InterfaceState& state = Interface();
    // Making the modal gump modal again would close it.
    if (state.modalGump == this)
        return;
    // An earlier modal gump is closed first, so only one holds that place.
    if (state.modalGump != nullptr)
        CloseElement(state.modalGump);
    state.modalGump = this;
    // A box's own entry keeps the focus that it took while it was built: released, the keys would go to the input
    // line behind the box, and a password typed there would be said aloud.
    CElement* focus = state.keyboardFocus;
    if (focus != nullptr && !focus->IsSelfOrAncestor(this) && !focus->Is<CInputGump>())
        ReleaseKeyboardFocus(focus);
    // The lock flag makes OnLeftDrag and AcceptsEvent refuse to move the gump while it is modal.
    props.flags |= GumpProperties::kModal | GumpProperties::kLocked;
    BringToFront();
}

CMinimizedGump::CMinimizedGump(CInterfaceGump* gump, std::u16string_view layout) : owner(gump)
{
    description = "interface : minimized";
    const CUnicodeString layoutName(layout);
    BuildFromInterfaceDef(this, layoutName, GetElementSerial(gump),
                          BuildFlag::kKeepX | BuildFlag::kKeepY | BuildFlag::kNoAttach);
    if (Host().Setting("AutoArrangeMinimized", 1) != 0) {
        Point cell = kFirstMinimizedCell;
        bool found = false;
        for (int tries = 0; tries < kMinimizedTries && !found;) {
            // Cells run to the right and wrap at the screen's edge. On a width of 640 with a gump
            // 150 wide, x goes 30, 185, 340; at 495 it would end at 645, so the next cell is x 30,
            // one row lower at y 120.
            if (cell.x + width > Host().ScreenSize().width) {
                cell.x = kFirstMinimizedCell.x;
                cell.y += kMinimizedRowStep;
            }
            bool taken = false;
            for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
                if (e != this && e->Is<CMinimizedGump>() && e->x == cell.x && e->y == cell.y)
                    taken = true;
            if (!taken) {
                found = true;
                break;
            }
            cell.x += kMinimizedColumnStep;
            ++tries;
        }
        // After twelve taken cells the search gives up and uses the first cell, overlapping what
        // is there.
        const Point at = found ? cell : kFirstMinimizedCell;
        x = at.x;
        y = at.y;
    } else {
        x = gump->x;
        y = gump->y;
    }
    SetContainer(nullptr);
}

bool CMinimizedGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || CInterfaceGump::AcceptsEvent(event);
}

void CMinimizedGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    // Clears the flag directly instead of calling Restore, which would search for this gump to
    // close it. If the owner is gone, only this gump closes.
    if (CInterfaceGump* gump = owner.Get())
        gump->minimized = false;
    CloseElement(this);
}

bool CMinimizedGump::OnRightClick(int /*px*/, int /*py*/)
{
    // The close goes to the gump that this one stands for, not just to its small form.
    CloseElement(owner.Get());
    return true;
}

namespace {

std::optional<ClosableWindow> ClosableKindOf(const CElement& element)
{
    const auto* gump = element.As<CInterfaceGump>();
    return gump != nullptr ? gump->ClosableKind() : std::nullopt;
}

} // namespace

void CloseGumpsKeepPersistent()
{
    constexpr int kKept[] = {60002, 60006, 60007, 60014, 60015, 60017, 1605000, 1605005};
    // The window that holds the world's view has no id of its own, and closing it would take the world, and the
    // death fade that it draws, with it.
    const CElement* viewWindow = GetGameViewWindow();
    // An element stays if its id is listed, if it is the radar, or if it is the window of the game
    // view; other top-level elements go.
    DeleteTopLevelWhere([&](const CElement& e) {
        return std::find(std::begin(kKept), std::end(kKept), e.id) == std::end(kKept) &&
               ClosableKindOf(e) != ClosableWindow::Radar && &e != viewWindow;
    });
}

void CloseGumpsForHouseCustomization()
{
    constexpr int kClosed[] = {60002, 60003, 60004, 60005,   60006,   60007,   60008,   60009,   60011,
                               60015, 60021, 60022, 1605980, 1605990, 1606000, 1606010, 1606020, 1606030};
    // The shop family's windows carry the ids of its block.
    constexpr int kFirstShopId = 140001, kLastShopId = 140014;
    DeleteTopLevelWhere([&](const CElement& e) {
        const auto* gump = e.As<CInterfaceGump>();
        // Listed ids match whatever the element's type. The shop range and the gump's own answer
        // count only for a CInterfaceGump, so another element with an id in that range stays open.
        return std::find(std::begin(kClosed), std::end(kClosed), e.id) != std::end(kClosed) ||
               (gump != nullptr && ((e.id >= kFirstShopId && e.id <= kLastShopId) || gump->ClosesForHouseDesign()));
    });
}

void RegisterInterfaceGumps(InterfaceRegistry& registry)
{
    // Lets the registry make plain gumps through a function, without knowing the class; the serial
    // goes on to the constructor, and the caller owns the result.
    registry.makeInterfaceGump = [](Serial serial) -> std::unique_ptr<CElement> {
        return std::make_unique<CInterfaceGump>(serial);
    };
}
