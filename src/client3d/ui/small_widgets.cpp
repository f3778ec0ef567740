/*
 * Implements elements that forward the mouse, the tool tip box, docking between windows, and the
 * frames that preview a resize. Docking takes two stages: a "mov" message finds a candidate and
 * shifts the window onto it, and a "loc" message makes that candidate the partner. With Shift
 * held, "mov" on a joined docker walks the chain through DragAttached instead; moveToken keeps one
 * token from handling a docker twice, until Animate clears it. A resizer changes its own newWidth
 * and newHeight during the drag and touches its target only in OnLeftUp, then closes itself.
 */
#include "client3d/ui/small_widgets.h"

#include <cstdlib>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_state.h"
#include "pixels/gump_art.h"

// --- Passive elements ---

void CPassiveElement::OnLeftDown(int px, int py)
{
    // x and y shift the point from this element's space into the parent's: (3, 4) in a child at
    // (10, 20) reaches the parent as (13, 24).
    if (Parent())
        Parent()->OnLeftDown(px + x, py + y);
}

void CPassiveElement::OnLeftClick(int px, int py)
{
    if (Parent())
        Parent()->OnLeftClick(px + x, py + y);
}

void CPassiveElement::OnLeftDoubleClick(int px, int py)
{
    if (Parent())
        Parent()->OnLeftDoubleClick(px + x, py + y);
}

void CPassiveElement::OnLeftHold(int px, int py)
{
    if (Parent())
        Parent()->OnLeftHold(px + x, py + y);
}

bool CPassiveElement::OnRightClick(int px, int py)
{
    return Parent() && Parent()->OnRightClick(px + x, py + y);
}

void CPassiveElement::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // The grab point is a position and gets shifted; dx and dy are distances and pass unchanged.
    if (Parent())
        Parent()->OnLeftDrag(grabX + x, grabY + y, dx, dy);
}

void CPassiveElement::OnMouseMove(int px, int py, int dx, int dy)
{
    if (Parent())
        Parent()->OnMouseMove(px + x, py + y, dx, dy);
}

void CPassiveElement::OnMouseEnter()
{
    if (Parent())
        Parent()->OnMouseEnter();
}

void CPassiveElement::OnMouseLeave()
{
    if (Parent())
        Parent()->OnMouseLeave();
}

bool CPassiveElement::AcceptsEvent(ElementEvent event) const
{
    return Parent() != nullptr && Parent()->AcceptsEvent(event);
}

// --- Tool tip box ---

CToolTipBox::CToolTipBox(int number, int atX, int atY, int w, int h)
{
    description = "element: tool tip box";
    id = ElementId::kToolTipBox;
    toolTipNumber = number;
    x = atX;
    y = atY;
    width = w;
    height = h;
}

CUnicodeString CToolTipBox::GetToolTipText() const
{
    // A text function wins over the number, so it is also called for -1 and kAskParent.
    if (textFunction_)
        return textFunction_(toolTipNumber);
    if (toolTipNumber == -1 || toolTipNumber == kAskParent)
        return {};
    return MakeDefinitionLabel(UniStrFromAscii(std::to_string(toolTipNumber)));
}

bool CToolTipBox::HitTest(int px, int py, bool /*force*/)
{
    return px >= 0 && py >= 0 && px < width && py < height;
}

// --- Docker ---

namespace {

const char kPlayerDrag = 0; ///< The move token of a chain that the player drags with Shift.

CElement* WindowOf(const CElement* docker)
{
    return docker->Parent() ? const_cast<CElement*>(docker)->GetRoot() : nullptr;
}

std::vector<CDocker*> DockersOf(CElement* window)
{
    std::vector<CDocker*> dockers;
    if (window == nullptr)
        return dockers;
    for (CElement* child = window->FirstChild(); child != nullptr; child = child->NextSibling())
        if (auto* docker = child->As<CDocker>())
            dockers.push_back(docker);
    return dockers;
}

} // namespace

CDocker::CDocker(int atX, int atY, int anchorX, int anchorY, int snap, int dockSide, GumpArtId detachedPicture,
                 GumpArtId attachedPicture)
    : snapDistance(snap), anchor{anchorX, anchorY}, detachedArt(detachedPicture), attachedArt(attachedPicture),
      side(dockSide)
{
    description = "element: docker";
    id = ElementId::kJoiner;
    x = atX;
    y = atY;
    const Size size = GetGumpArtSize(detachedArt);
    width = size.width;
    height = size.height;
    CreateBuffer();
    Redraw(detachedArt);
    ElementRefList::Add(this, 0);
}

void CDocker::OnClosing()
{
    // The partner's "det" branch sends nothing back, so the two dockers cannot call each other
    // endlessly.
    if (CDocker* other = partner.Get())
        other->RouteMessage(this, "detach", nullptr);
}

Point CDocker::DockingPoint() const
{
    return anchor + ScreenPosition();
}

void CDocker::Redraw(GumpArtId art)
{
    // The art is copied without its transparent pixels, so the picture drawn before would show
    // through an uncleared buffer.
    ClearBuffer();
    ::DrawGumpArt(Pixels(), {0, 0}, art, CopyPixelRowTransparent());
    Invalidate();
}

// True means that a neighbouring chain was set moving, not that a snap took place. A window that
// has just snapped but has no other joined docker still gets false, and RouteMessage then passes
// the message on.
bool CDocker::TrySnap()
{
    candidate = nullptr;
    CElement* window = WindowOf(this);
    const Point here = DockingPoint();
    CDocker* found = nullptr;
    for (CElement* e = FindRegisteredElementById(nullptr, id); e != nullptr; e = FindRegisteredElementById(e, id)) {
        auto* other = e->As<CDocker>();
        // Sides pair up when their numbers differ by 2, such as 0 with 2 or 1 with 3. Dockers that
        // already have a partner or sit in this same window are passed over.
        if (other == nullptr || other->partner || WindowOf(other) == window || std::abs(side - other->side) != 2)
            continue;
        const Point there = other->DockingPoint();
        if (std::abs(there.x - here.x) > snapDistance)
            continue;
        if (std::abs(there.y - here.y) <= snapDistance) {
            found = other;
            break;
        }
    }
    if (found == nullptr || window == nullptr)
        return false;
    candidate = found;
    // With this docking point at (100, 50) and the other at (104, 47), the window moves by (4, -3)
    // and the points coincide.
    const Point move = found->DockingPoint() - here;
    window->MoveBy(move.x, move.y);
    if (id == ElementId::kJoiner && !Interface().pointer.shift)
        return false;
    for (CDocker* other : DockersOf(window))
        if (other != this && other->id == id && other->partner) {
            DragAttached(other->partner.Get(), {window, false});
            return true;
        }
    return false;
}

void DragAttached(CDocker* docker, const ChainMoveToken& token)
{
    if (docker == nullptr)
        return;
    const void* marker = token.raise ? static_cast<const void*>(&kPlayerDrag) : token.window;
    // A docker marked by the same token has had its turn, which ends the walk when the chain forms
    // a ring.
    if (docker->moveToken == marker)
        return;
    docker->moveToken = marker;
    CDocker* other = docker->partner.Get();
    if (other == nullptr)
        return;
    const Point move = other->DockingPoint() - docker->DockingPoint();
    // The recursion also comes back to the docker it started from; the two points coincide by then
    // and the walk stops here.
    if (move == Point{})
        return;
    CElement* window = WindowOf(docker);
    if (window == nullptr)
        return;
    if (token.raise)
        window->BringToFront();
    window->MoveBy(move.x, move.y);
    for (CDocker* next : DockersOf(window))
        if (next->partner)
            DragAttached(next->partner.Get(), token);
}

void CDocker::PassOn()
{
    if (Parent() == nullptr)
        return;
    CElement* next = Parent()->FindChildById(this, {ElementId::kDocker, ElementId::kJoiner});
    if (next != nullptr && next->Is<CDocker>())
        next->RouteMessage(this, "moved", nullptr);
}

bool CDocker::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    // Only the first three letters count, so "mov" and "moved" do the same.
    if (message.starts_with("mov")) {
        // Shift keeps the bond and brings the partner's window along; without Shift, a move breaks
        // the bond.
        if (partner && Interface().pointer.shift) {
            PassOn();
            DragAttached(partner.Get(), {nullptr, true});
            return true;
        }
        if (CDocker* other = partner.Get()) {
            other->RouteMessage(this, "detach", nullptr);
            partner = nullptr;
            Redraw(detachedArt);
        }
        if (!TrySnap())
            PassOn();
        return true;
    }
    if (message.starts_with("loc")) {
        // The candidate may have closed since the snap, so it is checked again before it becomes
        // the partner.
        if (CDocker* found = candidate.Get(); found && IsInInterface(found)) {
            partner = found;
            candidate = nullptr;
            found->RouteMessage(this, "attach", nullptr);
            Redraw(attachedArt);
        } else {
            candidate = nullptr;
        }
        return true;
    }
    if (message.starts_with("att")) {
        auto* other = sender != nullptr ? sender->As<CDocker>() : nullptr;
        // A docker holds one partner at a time: if it is already joined, it answers the newcomer
        // with "detach".
        if (partner || other == nullptr) {
            if (sender != nullptr)
                sender->RouteMessage(this, "detach", nullptr);
            return true;
        }
        partner = other;
        candidate = nullptr;
        Redraw(attachedArt);
        return true;
    }
    if (message.starts_with("det")) {
        Redraw(detachedArt);
        partner = nullptr;
        return true;
    }
    return CElement::RouteMessage(sender, message, from);
}

void CDocker::Animate()
{
    // Clearing the mark lets the next drag step move this docker's window again.
    moveToken = nullptr;
    CElement::Animate();
}

// --- Resizers ---

CResizer::CResizer(CElement* gump) : target(gump)
{
    description = "element : resizer";
    Interface().resizingGump = gump;
    const Point at = gump->ScreenPosition();
    x = at.x;
    y = at.y;
    // A gump without a named definition keeps minima of 0, and OnLeftDrag leaves an axis whose
    // minimum is 0 at its present size.
    if (!gump->definitionName.empty())
        if (const GumpProperties* props = gump->GetGumpProperties()) {
            minWidth = props->minWidth;
            minHeight = props->minHeight;
        }
    const std::u16string_view pieces[] = {u"resizerleft", u"resizertop", u"resizerright", u"resizerbottom"};
    for (std::size_t side = 0; side < 4; ++side) {
        auto made = std::make_unique<CPassiveElement>();
        BuildFromInterfaceDef(made.get(), pieces[side], 0, BuildFlag::kNoAttach);
        CPassiveElement* piece = Adopt(std::move(made));
        if (side == 2)
            rightPiece = piece;
        if (side == 3)
            bottomPiece = piece;
    }
    newWidth = gump->GetWidth();
    newHeight = gump->GetHeight();
    width = Host().ScreenSize().width;
    height = Host().ScreenSize().height;
    PlacePieces();
}

void CResizer::PlacePieces()
{
    if (rightPiece)
        rightPiece->x = newWidth - rightPiece->width;
    if (bottomPiece)
        bottomPiece->y = newHeight - bottomPiece->height;
}

Point CResizer::MouseInResizer() const
{
    return GetMousePosition() - ScreenPosition();
}

void CResizer::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    const Point mouse = MouseInResizer();
    if (minWidth != 0)
        newWidth = std::max(mouse.x, minWidth);
    if (minHeight != 0)
        newHeight = std::max(mouse.y, minHeight);
    PlacePieces();
}

void CResizer::OnLeftUp(int /*px*/, int /*py*/)
{
    if (CElement* gump = target.Get())
        gump->ResizeTo(newWidth, newHeight);
    CloseElement(this);
}

void CResizer::Draw(const std::optional<Rect>& /*clip*/)
{
    const Size screen = Host().ScreenSize();
    // The element itself is as large as the screen, so drawing is clipped to the new size: at x
    // -10 with newWidth 200 it spans 0 to 190.
    CElement::Draw(Rect{std::max(x, 0), std::max(y, 0), std::min(x + newWidth, screen.width),
                        std::min(y + newHeight, screen.height)});
}

void CResizerSquare::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    const Point mouse = MouseInResizer();
    // The mouse at (120, 90) with minima 50 and 60 gives max(90, 50) = 90 for both sides.
    newWidth = newHeight = std::max(std::min(mouse.x, mouse.y), std::min(minWidth, minHeight));
    PlacePieces();
}

CResizerGameplay::CResizerGameplay(CElement* gump) : CResizer(gump)
{
    description = "element : resizer gameplay";
    const Size view = Host().GameViewSize();
    // The room the window needs around the game view: width 660 with a view of 640 leaves 20.
    extraWidth = gump->width - view.width;
    extraHeight = gump->height - view.height;
}

void CResizerGameplay::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    const Size screen = Host().ScreenSize();
    const Point mouse = GetMousePosition();
    const Point limited{std::clamp(mouse.x, 0, screen.width), std::clamp(mouse.y, 0, screen.height)};
    const Point local = limited - ScreenPosition();
    int w = std::max(local.x - extraWidth, 200);
    const int h = std::max(local.y - extraHeight, 150);
    w -= w % 4;
    int shaped = w / 4 * 3;
    // Keeps the view at 4:3. With room for 643 by 400, w becomes 640 and shaped 480; 400 is less
    // than 480, so the height decides and the result is 532 by 399.
    if (h < shaped) {
        w = h / 3 * 4;
        shaped = h - h % 3;
    }
    if (minWidth != 0)
        newWidth = std::max(w + extraWidth, minWidth);
    if (minHeight != 0)
        newHeight = std::max(shaped + extraHeight, minHeight);
    PlacePieces();
}
