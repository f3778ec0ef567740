// The tree, the picture and hit testing. Moving and minimizing are in gump_placement.cpp.
#include "client2d/ui/gump.h"

#include "client2d/ui/cursor.h"
#include "client2d/ui/tooltip_text.h"
#include "settings/game_window.h"

namespace {

GumpList::iterator FindIn(GumpList& list, const CGump* gump)
{
    return std::find_if(list.begin(), list.end(), [gump](const auto& entry) { return entry.get() == gump; });
}

} // namespace

// A child given to a closed parent is born closed: it goes straight to the gumps waiting to be
// freed and never gets `OnOpened`, yet the returned reference is still usable for now. `parent_`
// must be set before `Siblings` is asked for the list.
CGump& AddGump(std::unique_ptr<CGump> gump, CGump* parent)
{
    CGump& added = *gump;
    added.parent_ = parent;
    if (parent != nullptr && parent->closed_)
        added.MarkClosed();
    (added.closed_ ? GumpDesk::Get().closed_ : added.Siblings()).push_back(std::move(gump));
    if (!added.closed_)
        added.OnOpened();
    return added;
}

CGump* FindGumpOfKind(GumpKind kind)
{
    const GumpList& windows = GumpDesk::Get().Windows();
    // The list runs from back to front, so searching it in reverse meets the front-most first.
    const auto found =
        std::find_if(windows.rbegin(), windows.rend(), [kind](const auto& window) { return window->kind == kind; });
    return found != windows.rend() ? found->get() : nullptr;
}

void KillGumpFocus()
{
    GumpDesk& desk = GumpDesk::Get();
    CGump* loser = desk.focus.Get();
    if (loser == nullptr)
        return;
    // Cleared before the handlers run, so they see no holder and may choose a new one.
    desk.focus = {};
    loser->Redraw();
    loser->OnFocusLost();
    Notify(desk.onFocusChanged);
}

CGump::CGump(Point at, Size size) : position_(at), size_(size), firstPosition_(at) {}

CGump::CGump(Point at, GumpArtId artId) : CGump(at)
{
    SetArt(artId);
}

CGump::~CGump() = default;

CGump& CGump::Adopt(std::unique_ptr<CGump> child)
{
    return AddGump(std::move(child), this);
}

GumpList& CGump::Siblings() const
{
    return parent_ != nullptr ? parent_->children_ : GumpDesk::Get().windows_;
}

// The whole tree is marked closed and unlinked before any handler runs, so handlers see it gone.
// The focus has to be read first, because `MarkClosed` turns the handle null. `OnFocusLost` is not
// called on this path.
void CGump::Close()
{
    if (closed_)
        return;
    GumpDesk& desk = GumpDesk::Get();
    const bool heldFocus = desk.focus && desk.focus->IsWithin(*this);
    MarkClosed();
    Unlink();
    if (heldFocus)
        Notify(desk.onFocusChanged);
    FinishClosing();
}

void CGump::MarkClosed()
{
    closed_ = true;
    ExpireHandles();
    for (const auto& child : children_)
        child->MarkClosed();
}

void CGump::Unlink()
{
    GumpList& siblings = Siblings();
    if (const auto self = FindIn(siblings, this); self != siblings.end()) {
        // Ownership moves to the desk, which keeps this gump alive while its own member functions
        // are still running.
        GumpDesk::Get().closed_.push_back(std::move(*self));
        siblings.erase(self);
    }
}

// The parent's handlers run before those of its children, which follow from front to back.
void CGump::FinishClosing()
{
    OnClose();
    Notify(onClosed);
    for (std::size_t i = children_.size(); i-- > 0;)
        children_[i]->FinishClosing();
}

void CGump::CloseChildren()
{
    // `Close` takes the child out of the list, which ends the loop. If a handler closes this gump
    // meanwhile, the remaining children are already marked and stay listed, so without the
    // `closed_` test the loop would never end.
    while (!closed_ && !children_.empty())
        children_.back()->Close();
}

void CGump::CloseAfter(Ticks lifetime, Ticks since)
{
    lifetime_ = {since, lifetime};
}

CGump& CGump::Window()
{
    return parent_ != nullptr ? parent_->Window() : *this;
}

bool CGump::IsWithin(const CGump& ancestor) const
{
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

void CGump::BringToFront(bool keepFocus)
{
    if (closed_ || !raisable)
        return;
    // A focused descendant keeps the keyboard. This gump itself, or one outside its tree, loses
    // it.
    if (const CGump* focus = GumpDesk::Get().focus.Get(); !keepFocus && focus != nullptr)
        if (focus == this || !focus->IsWithin(*this))
            KillGumpFocus();

    GumpList& siblings = Siblings();
    const auto self = FindIn(siblings, this);
    // The handlers run by `KillGumpFocus` may have closed this gump, so it can be missing here.
    if (self == siblings.end())
        return;
    if (self + 1 != siblings.end()) {
        // Raising B in A, B, C, D gives A, C, D, B; the others keep their order.
        std::rotate(self, self + 1, siblings.end());
        RaiseAnchoredWindows();
    }
    OnRaised();
}

// Moves the windows anchored to this one to the front in their present order: with X anchored to
// A, the list X, B, A becomes B, A, X.
void CGump::RaiseAnchoredWindows()
{
    GumpList& windows = GumpDesk::Get().windows_;
    const auto staysBehind = [this](const auto& window) { return window->anchorGump.Get() != this; };
    if (!std::all_of(windows.begin(), windows.end(), staysBehind))
        std::stable_partition(windows.begin(), windows.end(), staysBehind);
}

Point CGump::LocalToScreen(Point local) const
{
    bool usesGameArea = false;
    for (const CGump* gump = this; gump != nullptr; gump = gump->parent_) {
        local += gump->position_;
        usesGameArea |= gump->inGameArea;
    }
    // Added once, however many gumps on the way up are marked `inGameArea`.
    return usesGameArea ? local + GetGameWindowOffset() : local;
}

void CGump::SetSize(Size size)
{
    if (size == size_)
        return;
    size_ = size;
    Redraw();
}

void CGump::SetArt(GumpArtId artId)
{
    art_ = artId;
    SetSize(GetGumpArtSize(artId));
    // `SetSize` does nothing when the size stays the same, so new art of equal size needs this.
    Redraw();
}

Surface CGump::Picture()
{
    if (stale_) {
        picture_.Reset(GetSize());
        if (minimized_ && minimizedArt != kNoGumpArt)
            DrawGumpArt(picture_.View(), {}, minimizedArt);
        else
            Paint(picture_.View());
        // Cleared only after painting, so a `Redraw` from within `Paint` has no effect.
        stale_ = false;
        const auto pixels = picture_.Pixels();
        blank_ = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel == kTransparent; });
    }
    return picture_.View();
}

void CGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, art_);
}

void CGump::Draw(Surface target)
{
    if (!target.Clip().Overlaps(LocalRect()))
        return;
    // Has to come before the test of `blank_`, which it brings up to date.
    const Surface picture = Picture();
    if (opaque)
        target.Copy({}, picture);
    else if (!blank_)
        target.CopyTransparent({}, picture);
}

void CGump::DrawTree(Surface target)
{
    if (!IsShown())
        return;
    // A child is offset by its place alone, as `target` already has the parent's origin. A window
    // may also need the offset of the game view.
    Surface local = target.WithOrigin(parent_ != nullptr ? position_ : LocalToScreen({}));
    Draw(local);
    if (clipsChildren)
        local = local.Clipped(LocalRect());
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->DrawTree(local);
}

// Looks at the direct parent only, not at whether that parent is itself shown. When the parent
// shows page 2, children of pages 0 and 2 pass and one of page 1 does not.
bool CGump::IsShown() const
{
    if (!visible || parent_ == nullptr)
        return visible;
    return (page == 0 || page == parent_->shownPage) && (minimizedMark || !parent_->minimized_);
}

bool CGump::TakesMouseOf(const CGump& child) const
{
    return child.IsShown() && child.minimizedMark == minimized_;
}

bool CGump::HitsOwnPixels(Point at)
{
    if (!LocalRect().Contains(at))
        return false;
    // While the size is that of the art, its pixels answer directly and no picture has to be
    // painted.
    if (art_ >= 0 && !minimized_ && GetSize() == GetGumpArtSize(art_))
        return GetGumpArtPixel(art_, at) != kTransparent;
    return opaque || Picture().Get(at) != kTransparent;
}

bool CGump::HitsChild(Point at) const
{
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        return TakesMouseOf(*child) && child->HitTest(at - child->position_);
    });
}

bool CGump::HitTest(Point at)
{
    switch (hitShape) {
    case HitShape::Pixels:
        return HitsOwnPixels(at);
    case HitShape::PixelsOrChildren:
        // Children that reach beyond the rectangle count only if they are not clipped to it.
        return HitsOwnPixels(at) || ((!clipsChildren || LocalRect().Contains(at)) && HitsChild(at));
    case HitShape::Rectangle:
        return LocalRect().Contains(at);
    case HitShape::None:
        break;
    }
    return false;
}

// Tries the children from front to back, so the one drawn on top wins. If none takes the point,
// the gump itself is the answer, since its own `HitTest` has passed.
CGump* CGump::ChildAtPoint(Point at, const CGump* excluded)
{
    if (!HitTest(at))
        return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        CGump& child = **it;
        if (&child == excluded || !TakesMouseOf(child))
            continue;
        if (CGump* hit = child.ChildAtPoint(at - child.position_))
            return hit;
    }
    return this;
}

CUnicodeString CGump::GetTooltipText(Point)
{
    return GetGumpTooltipText(tooltip == kNoTooltip ? art_ : tooltip);
}

bool CGump::HasFocus() const
{
    return GumpDesk::Get().focus == this;
}

void CGump::OnMouseWheel(Point at, int notches)
{
    // Each step up converts the point, so whoever handles it gets its own coordinates.
    if (Parent() != nullptr)
        Parent()->OnMouseWheel(ToParent(at), notches);
}

void CGump::OnMouseOver(Point)
{
    SetCursorType(kPointerCursor);
}

void CGump::OnMouseLeave()
{
    SetCursorType(kGameCursor);
    Notify(GumpDesk::Get().onMouseLeft);
}

void CGump::OnChar(char16_t code)
{
    if (code == kGumpKeyTab)
        OnTab();
    else if (code == kGumpKeyEnter)
        OnEnter();
    else if (code == kGumpKeyEscape)
        OnEscape();
}

void CGump::OnTab()
{
    if (parent_ != nullptr)
        parent_->OnTab();
}

void CGump::OnEnter()
{
    if (parent_ != nullptr)
        parent_->OnEnter();
}

void CGump::OnEscape()
{
    if (parent_ != nullptr)
        parent_->OnEscape();
}
